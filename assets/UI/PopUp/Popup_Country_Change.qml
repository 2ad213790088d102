import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_Country_Change"
    titleId: 3310
    frameWidth: 1168

    Grid {
        objectName: "Country_set"
        Code.component: "OptionButtons"
        columns: 4
        spacing: Theme.gap

        Repeater {
            model: 7

            Card {
                objectName: "country" + index
                implicitWidth: 260
                implicitHeight: 190

                Picture { anchors.horizontalCenter: parent.horizontalCenter; y: Theme.padding; width: 132; height: 88; keepsAspect: true; sprite: "Images/Flag/Flag_" + index }
                Label { anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 } textId: 6640 + index; centered: true }
            }
        }
    }
    buttons: PrimaryButton { objectName: "changeButton"; textId: 6636 }
}
