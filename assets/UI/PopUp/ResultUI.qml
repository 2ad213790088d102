import QtQuick
import QtQuick.Layouts
import Engine
import Kit
import "../InGame"

// The end of a battle: who won across the top, then the player's own line and rewards, then everybody who played.
Overlay {
    id: result

    component Title: Item {
        property alias textId: words.textId
        property color tint: Theme.muted
        property bool glorious: false

        anchors.fill: parent

        // A band across the whole screen in the colour of the outcome, brightest under the words.
        Rectangle {
            x: -result.width
            width: 3 * result.width
            height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.3; color: Theme.faded(tint, 0) }
                GradientStop { position: 0.5; color: Theme.faded(tint, 0.34) }
                GradientStop { position: 0.7; color: Theme.faded(tint, 0) }
            }
        }
        Rectangle { x: -result.width; y: 0; width: 3 * result.width; height: 3; color: Theme.faded(tint, 0.7) }
        Rectangle { x: -result.width; y: parent.height - 3; width: 3 * result.width; height: 3; color: Theme.faded(tint, 0.7) }
        Glory { visible: glorious; anchors.centerIn: parent; width: 560; height: 560; opacity: 0.3; color: tint; clip: true }
        Heading {
            id: words
            anchors { fill: parent; topMargin: 8 }
            size: 136
            centered: true
            font.letterSpacing: 6
            color: glorious ? tint : Theme.text
        }
    }
    // A caption over its figure, each on a line of its own and as tall as that line.
    component Figure: ColumnLayout {
        property alias captionId: caption.textId
        property alias valueName: value.objectName
        property alias valueColor: value.color
        property alias centered: value.centered

        spacing: 0
        Note { id: caption; size: 22; centered: value.centered }
        Heading { id: value; size: 54 }
    }
    component Reward: Rectangle {
        property alias icon: icon.icon
        property alias tint: icon.color
        property alias captionId: figure.captionId
        property alias textName: figure.valueName

        width: 268
        height: own.tileHeight
        color: Theme.panel
        border { color: Theme.edge; width: Theme.stroke }

        Icon { id: icon; x: 18; anchors.verticalCenter: parent.verticalCenter; size: 48 }
        Figure { id: figure; x: 80; width: 176; anchors.verticalCenter: parent.verticalCenter }
    }

    Code.component: "ResultUI"
    Code.blocksPointer: true

    Backdrop { anchors.fill: parent }
    Item {
        objectName: "titleObj"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: 1200
        height: 168

        // Without teams nobody wins as a side, but first place is still a moment of its own.
        Title { objectName: "noneTitle"; textId: 7150; tint: ownPlace.text === "1" ? Theme.accent : Theme.muted; glorious: ownPlace.text === "1" }
        Title { objectName: "winTitle"; textId: 7151; tint: Theme.accent; glorious: true }
        Title { objectName: "loseTitle"; textId: 7152; tint: Theme.redTeam; glorious: true }
        Title { objectName: "drawTitle"; textId: 7153 }
    }

    // The player's own line first: place, name and score, then what the battle paid.
    Row {
        id: own

        // Every tile of the line is as tall as a caption over a figure, and no less than the place's medal needs.
        readonly property real tileHeight: Math.max(112, kills.implicitHeight + 2 * Theme.gapSmall)

        anchors.horizontalCenter: parent.horizontalCenter
        y: 220
        spacing: Theme.gap

        Rectangle {
            width: 520
            height: own.tileHeight
            color: Theme.faded(Theme.accent, 0.16)
            border { color: Theme.accent; width: Theme.stroke }

            Rectangle { width: 6; height: parent.height; color: Theme.accent }
            Rectangle {
                id: place
                x: 22
                anchors.verticalCenter: parent.verticalCenter
                width: 68
                height: 68
                radius: 34
                color: ({ "1": "#FFC83D", "2": "#C9D3DD", "3": "#D08A52" })[ownPlace.text] ?? Theme.raised

                Heading { id: ownPlace; objectName: "ownPlace"; anchors { fill: parent; topMargin: 4 } size: 50; centered: true; color: place.color === Theme.raised ? Theme.text : Theme.accentText }
            }
            Label { objectName: "ownName"; x: 106; y: 8; width: 214; height: parent.height - 16; size: 30; bold: true }
            Figure { id: kills; x: 328; width: 88; anchors.verticalCenter: parent.verticalCenter; captionId: 7109; valueName: "ownKills"; centered: true }
            Figure { x: 420; width: 88; anchors.verticalCenter: parent.verticalCenter; captionId: 7110; valueName: "ownDeaths"; centered: true; valueColor: Theme.muted }
        }
        Reward { icon: "star"; tint: Theme.good; captionId: 7154; textName: "uiPoint" }
        Reward { icon: "coin"; tint: Theme.accent; captionId: 7155; textName: "uiSP" }
        Reward { objectName: "cashLine"; icon: "gem"; tint: Theme.blueTeam; captionId: 7156; textName: "uiCash" }
    }

    ScoreTable { id: table; objectName: "scoreTable"; anchors.horizontalCenter: parent.horizontalCenter; y: 360; fitsRows: true }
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
                radius: 20
                color: ["#FFC83D", "#C9D3DD", "#D08A52"][index % 3]

                Heading { anchors { fill: parent; topMargin: 3 } text: index % 3 + 1; size: 32; centered: true; color: Theme.accentText }
            }
        }
    }
    PrimaryButton {
        objectName: "exitButton"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        textId: 7157
        width: 340
        height: 100
    }
}
