import QtQuick
import Engine
import Kit

// Two counts with the clock and the goal between them.
Item {
    component Count: Rectangle {
        id: count

        property alias name: digits.objectName
        property alias captionId: caption.textId
        property color edge
        property int marks: 0

        width: 128
        height: 84

        Note { id: caption; x: 4; y: 3; width: parent.width - 8; height: 26; size: 16; bold: true; capitals: true; centered: true; color: Theme.faded(Theme.text, 0.85) }
        Row {
            id: digits
            anchors.horizontalCenter: parent.horizontalCenter
            y: 31
            spacing: 3

            Repeater { model: 3; Picture { objectName: "digit" + index; width: 25; height: 41 } }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 4; color: count.edge }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 6 }
            spacing: 4

            Repeater { model: count.marks; Rectangle { width: 10; height: 10; color: count.edge } }
        }
    }
    component Clock: Rectangle {
        x: 132
        width: 156
        height: 96
        color: Theme.faded(Theme.backdrop, 0.82)

        Heading { objectName: "uiTime"; y: 4; width: parent.width; height: 56; size: 52; centered: true; bestFit: false }
        Note { objectName: "uiCondition"; y: 64; width: parent.width; height: 28; size: 19; bold: true; centered: true; color: Theme.accent }
    }

    Code.component: "MiniScoreUI"
    width: 420
    height: 96

    Item {
        objectName: "SingleUI"
        Code.component: "MiniSingleScoreUI"
        anchors.fill: parent

        Count { name: "uiKillCnt"; captionId: 7107; color: Theme.glass; edge: Theme.accent }
        Clock {}
        Count { name: "uiTopCnt"; captionId: 7108; x: 292; color: Theme.glass; edge: Theme.muted }
    }
    Item {
        objectName: "TeamUI"

        property int leftMarks: 0
        property int rightMarks: 0

        Code.component: "MiniTeamScoreUI"
        anchors.fill: parent

        Count { name: "blueWinCount"; captionId: 6874; color: "#C8173F7D"; edge: Theme.blueTeam; marks: parent.leftMarks }
        Clock {}
        Count { name: "redWinCount"; captionId: 6873; x: 292; color: "#C87A2126"; edge: Theme.redTeam; marks: parent.rightMarks }
    }
}
