import QtQuick
import Engine
import Kit

// The chat of those who wait for their next life.
Item {
    component Ground: Rectangle { visible: false; anchors.fill: parent; color: Theme.faded(Theme.backdrop, 0.86); border.width: Theme.stroke }

    objectName: "chattingSystem"
    Code.component: "ChattingSystem"
    Code.fields: ({ isInGameChatting: true, ChattingTestCheck: false })
    Code.blocksPointer: true
    width: 930 + 2 * Theme.padding
    height: 480

    Prototype { ChatRow { objectName: "itemGrid" } }
    Item {
        objectName: "inGameChattingBGType"
        anchors.fill: parent
        Ground { objectName: "individualGround"; border.color: Theme.line }
        Ground { objectName: "redGround"; border.color: Theme.redTeam }
        Ground { objectName: "blueGround"; border.color: Theme.blueTeam }
    }
    Item {
        objectName: "chattingSlot"
        anchors { fill: parent; margins: Theme.padding; bottomMargin: Theme.touch + Theme.margin }
        ScrollList { objectName: "battleLines"; Code.component: "ChatList"; anchors.fill: parent; spacing: 0; emptyTextId: 7401; emptyIcon: "chat" }
    }
    ChatInput {}
}
