import QtQuick
import Engine
import Kit
import "../InGame"

Overlay {
    component Title: Heading {
        anchors.fill: parent
        size: 140
        centered: true
        font.letterSpacing: 6

        // Clear of the glyphs that reach below the line, as Korean and Thai ones do at this size.
        Rectangle { anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: Theme.gapSmall } width: 160; height: 6; color: parent.color }
    }
    component Reward: Rectangle {
        property alias icon: icon.icon
        property alias tint: icon.color
        property alias captionId: caption.textId
        property alias textName: amount.objectName

        width: 316
        height: 112
        color: Theme.panel
        border { color: Theme.edge; width: Theme.stroke }

        Icon { id: icon; x: 22; anchors.verticalCenter: parent.verticalCenter; size: 56 }
        Note { id: caption; x: 96; y: 6; width: 204; size: 22 }
        Heading { id: amount; x: 96; y: 52; width: 204; height: 52; size: 48 }
    }

    Code.component: "ResultUI"
    Code.blocksPointer: true

    Backdrop { anchors.fill: parent }
    Item {
        objectName: "titleObj"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        width: 1200
        height: 150

        Title { objectName: "noneTitle"; textId: 7150 }
        Title { objectName: "winTitle"; textId: 7151; color: Theme.accent }
        Title { objectName: "loseTitle"; textId: 7152; color: Theme.redTeam }
        Title { objectName: "drawTitle"; textId: 7153 }
    }
    ScoreTable { id: table; objectName: "scoreTable"; anchors.horizontalCenter: parent.horizontalCenter; y: 260 }
    Item {
        objectName: "rankIcon"
        anchors.fill: table

        Repeater {
            model: [0, 1, 2, 8, 9, 10]

            Rectangle {
                objectName: "place" + index
                x: table.rowX(modelData) + 12
                y: table.rowY(modelData) + 8
                width: 40
                height: 40
                readonly property color medal: ["#FFC83D", "#C9D3DD", "#D08A52"][index % 3]

                // A ring round the row's own place number, which it must not hide.
                radius: 20
                color: Theme.faded(medal, 0.22)
                border { width: 3; color: medal }
            }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 840
        spacing: Theme.gap

        Reward { icon: "star"; tint: Theme.good; captionId: 7154; textName: "uiPoint" }
        Reward { icon: "coin"; tint: Theme.accent; captionId: 7155; textName: "uiSP" }
        Reward { objectName: "cashLine"; icon: "gem"; tint: Theme.blueTeam; captionId: 7156; textName: "uiCash" }
        PrimaryButton { objectName: "exitButton"; textId: 7157; width: 340; height: 112 }
    }
}
