import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// The top bar's chat. Its root stays shown while the window is closed, so that it goes on taking lines.
Item {
    component Lines: ScrollList { anchors.fill: parent; spacing: 0; emptyTextId: 7401; emptyIcon: "chat" }
    component Mark: Badge { visible: false; anchors { right: parent.right; top: parent.top; margins: 12 } }

    Code.component: "ChattingSystem"
    Code.fields: ({ ChattingTestCheck: false })
    anchors.fill: parent

    Prototype { ChatRow { objectName: "itemGrid" } }
    Prototype { Lines { objectName: "whisperChatting_Scroll"; Code.component: "WhisperChattingScroll" } }
    Prototype {
        Rectangle {
            objectName: "whisperObj"
            Code.component: "WhisperObj"
            width: 304
            height: Theme.touch
            color: Theme.raised

            Rectangle { objectName: "selectImage"; visible: false; anchors.fill: parent; color: Theme.accentWash; border { color: Theme.accent; width: Theme.stroke } }
            Touchable {
                objectName: "selectButton"
                width: parent.width - Theme.touch
                height: parent.height
                Label { objectName: "idText"; anchors { fill: parent; leftMargin: Theme.padding } bold: true }
            }
            IconButton { objectName: "endButton"; anchors.right: parent.right; icon: "close"; flat: true; ink: Theme.muted }
            Badge { objectName: "alamImage"; visible: false; x: 6; y: 6 }
        }
    }

    // Code moves the collapsed box from the middle of this strip to its left, where it must clear a room's buttons.
    Item {
        objectName: "chatStrip"
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -74; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
        width: Theme.designWidth
        height: Theme.touch

        Touchable {
            id: box
            objectName: "defultChattingBox"
            x: (parent.width - width) / 2
            width: 600
            height: parent.height

            Plate { anchors.fill: parent; color: box.pressed ? Theme.well : Theme.faded(Theme.panel, 0.9); edge: box.hovered ? Theme.faint : Theme.line; cut: Theme.cut }
            Cells {
                Icon { icon: "chat"; size: 40; color: Theme.muted }
                Label { objectName: "disabledChatIDText"; bold: true; color: Theme.accent; Layout.maximumWidth: 240 }
                Label { id: lastLine; objectName: "disabledChatText"; Layout.fillWidth: true }
            }
            Label { x: 80; width: 496; height: parent.height; visible: lastLine.text === ""; textId: 7402; color: Theme.muted }
            Badge { objectName: "whisperdisabledChatAlarm"; visible: false; x: 50; y: 14 }
        }
    }

    Rectangle {
        objectName: "chattingWindow"
        Code.blocksPointer: true
        visible: false
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gapLarge }
        width: 930 + 2 * Theme.padding
        height: 800
        color: Theme.backdrop
        border { color: Theme.line; width: Theme.stroke }

        Row {
            objectName: "chatTabs"
            x: Theme.padding
            y: Theme.gap
            spacing: 4
            TabButton { objectName: "channelTab"; textId: 7403 }
            TabButton {
                objectName: "clanTab"
                textId: 1500
                Icon { objectName: "clanActiveObj"; icon: "clan"; size: 24; color: Theme.good; anchors { right: parent.right; top: parent.top; margins: 12 } }
            }
            TabButton { objectName: "roomTab"; textId: 7404 }
            TabButton { objectName: "whisperTab"; textId: 7405; Mark { objectName: "whisperTabAlarm" } }
        }
        IconButton { objectName: "chatCloseButton"; anchors { right: parent.right; top: parent.top; margins: Theme.gap } icon: "chevron_down"; flat: true }

        Item {
            id: lines
            objectName: "chattingSlot"
            anchors { fill: parent; margins: Theme.padding; topMargin: Theme.touch + 2 * Theme.gap; bottomMargin: Theme.touch + Theme.margin }
            Lines { objectName: "channelLines"; Code.component: "ChatList" }
            Lines { objectName: "clanLines"; Code.component: "ChatList"; visible: false }
            Lines { objectName: "roomLines"; Code.component: "ChatList"; visible: false }
        }
        ScrollList {
            objectName: "whisperBox"
            contentName: "whisperContent"
            visible: false
            horizontal: true
            anchors { left: lines.left; right: lines.right; top: lines.top }
            height: Theme.touch
            id: partners
        }
        EmptyLine { anchors.fill: lines; visible: partners.visible && partners.empty; icon: "users"; textId: 7406 }
        Item { id: talks; objectName: "whisperScrollCenter"; visible: false; anchors { fill: lines; topMargin: Theme.touch + Theme.padding } }
        EmptyLine { anchors.fill: talks; visible: talks.visible && !partners.empty && talks.visibleChildren.length === 0; icon: "chat"; textId: 7547 }
        ChatInput {}
    }
}
