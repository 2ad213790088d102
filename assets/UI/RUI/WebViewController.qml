import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// The page covers all but the margins: 7 % on the right for the close button and 8 % below for the check.
Overlay {
    id: frame

    Code.component: "WebViewController"
    Code.blocksPointer: true

    Rectangle { anchors.fill: parent; color: Theme.well }
    IconButton { objectName: "closeButton"; x: frame.width * 0.965 - width / 2; y: frame.height * 0.03; icon: "close" }
    Touchable {
        objectName: "checkButton"
        x: frame.width * 0.03
        anchors.bottom: parent.bottom
        width: 640
        height: frame.height * 0.08

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            radius: Theme.radius
            color: Theme.panel
            border { width: Theme.stroke; color: Theme.muted }
            Icon { objectName: "On"; visible: false; anchors.centerIn: parent; icon: "check"; size: 36; color: Theme.accent }
        }
        Label { anchors { fill: parent; leftMargin: 68 } textId: 6740 }
    }
}
