import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_ItemUse"
    titleId: 1432
    closable: false
    frameWidth: 860

    Picture { objectName: "Imagesprite"; Layout.fillWidth: true; implicitHeight: 200 }
    Heading { objectName: "Name"; centered: true }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        IconButton { objectName: "minusButton"; icon: "minus" }
        Heading { objectName: "CountText"; centered: true; size: Theme.titleSize; color: Theme.accent; Layout.preferredWidth: 180 }
        IconButton { objectName: "plusButton"; icon: "plus" }
    }
    buttons: [
        Button { objectName: "cancelButton"; textId: 13 },
        PrimaryButton { objectName: "useButton"; textId: 7209 }
    ]
}
