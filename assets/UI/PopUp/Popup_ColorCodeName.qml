import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_ColorCodeName"
    titleId: 2600
    closable: false
    frameWidth: 860

    Label { objectName: "UserName"; centered: true; bold: true; size: Theme.titleSize }
    Grid {
        objectName: "ColorBox"
        columns: 5
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter

        Repeater {
            model: 10

            Card {
                objectName: "color" + index
                width: 136
                height: 112
                Swatch { objectName: "swatch"; anchors { fill: parent; margins: 14 } }
            }
        }
    }
    // The mark on the chosen box, which moves into that box.
    Rectangle {
        objectName: "SelectColor"
        visible: false
        width: 40
        height: 40
        radius: 20
        color: Theme.accent
        Icon { icon: "check"; size: 28; color: Theme.backdrop; anchors.centerIn: parent }
    }
    buttons: [
        Button { objectName: "cancelButton"; textId: 13 },
        PrimaryButton { objectName: "okButton"; textId: 15 }
    ]
}
