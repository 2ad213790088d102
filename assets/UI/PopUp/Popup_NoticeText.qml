import QtQuick
import Engine
import Kit

// A banner around the middle of whatever it is moved into. It lets the pointer through.
Overlay {
    Code.component: "Popup_NoticeText"

    Rectangle {
        anchors.centerIn: parent
        width: 820
        height: 72
        color: Theme.faded(Theme.backdrop, 0.9)
        border { color: Theme.line; width: 1 }

        Rectangle {
            id: mark
            width: parent.height
            height: parent.height
            color: Theme.accent
            Icon { anchors.centerIn: parent; icon: "notice"; color: Theme.accentText }
        }
        Label { objectName: "noticeText"; anchors { fill: parent; leftMargin: mark.width + Theme.padding; rightMargin: Theme.padding } }
    }
}
