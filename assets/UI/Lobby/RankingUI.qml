import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Page {
    // The heads of the columns, the player's own row and the list.
    component Module: Item {
        id: module

        property var captions: []

        anchors.fill: parent

        Item {
            width: parent.width
            height: 44
            Cells {
                Note { textId: 7463; centered: true; Layout.preferredWidth: 110 }
                Item { implicitWidth: 136 }
                Note { textId: 7417; Layout.fillWidth: true }
                Note { textId: 1500; Layout.preferredWidth: 340 }
                Row {
                    Repeater {
                        model: module.captions
                        Note { textId: modelData; width: 660 / module.captions.length; horizontalAlignment: Text.AlignRight }
                    }
                }
            }
        }
        Column { objectName: "myRankingTr"; y: 48; width: parent.width }
        ScrollList { objectName: "ranks"; anchors { fill: parent; topMargin: 48 + Theme.touch + Theme.padding } emptyTextId: 7464; emptyIcon: "trophy" }
    }
    component Medal: Rectangle {
        id: medal

        property color metal
        property alias place: numeral.text

        anchors.fill: parent
        color: Theme.faded(metal, 0.1)

        Rectangle {
            x: 47
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
            radius: 32
            color: medal.metal
            Heading { id: numeral; anchors { fill: parent; topMargin: 4 } centered: true; color: Theme.accentText }
        }
    }
    component Numbers: RowLayout { anchors.fill: parent; spacing: 0 }
    component Figure: Heading { size: Theme.captionSize; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true; Layout.preferredWidth: 1 }

    Code.component: "RankingUI"
    titleId: 6710
    header: Row {
        objectName: "Tabs"
        spacing: 4
        TabButton { objectName: "pointsTab"; textId: 7460; width: 280 }
        TabButton { objectName: "winsTab"; textId: 7461; width: 280 }
        TabButton { objectName: "kdaTab"; textId: 7462; width: 280 }
    }

    Item {
        objectName: "Modules"
        anchors.fill: parent
        Module { objectName: "pointsModule"; captions: [7460, 7442] }
        Module { objectName: "winsModule"; visible: false; captions: [7440, 7448, 7441] }
        Module { objectName: "kdaModule"; visible: false; captions: [7442, 7446, 7449] }
    }
    Prototype {
        ListRow {
            objectName: "scrollItemObj"
            Code.component: "RankingItemObj"

            Item {
                objectName: "bg"
                anchors.fill: parent
                Item { objectName: "ordinary" }
                Medal { objectName: "first"; metal: Theme.accent; place: "1" }
                Medal { objectName: "second"; metal: "#C3CCD6"; place: "2" }
                Medal { objectName: "third"; metal: "#C98650"; place: "3" }
                Rectangle { objectName: "own"; anchors.fill: parent; color: Theme.faded(Theme.accentWash, 0.8); border { color: Theme.accent; width: Theme.stroke } }
            }
            Cells {
                Item {
                    implicitWidth: 110
                    Layout.fillHeight: true
                    Heading { objectName: "uiRank"; anchors.fill: parent; centered: true }
                }
                Picture { objectName: "countryImg"; implicitWidth: 56; implicitHeight: 40 }
                Picture { objectName: "rankImg"; implicitWidth: 64; implicitHeight: 64 }
                Label { objectName: "uiCodeName"; bold: true; Layout.fillWidth: true }
                Label { objectName: "uiClanName"; color: Theme.muted; Layout.preferredWidth: 340 }
                Item {
                    objectName: "typeToggle"
                    implicitWidth: 660
                    Layout.fillHeight: true
                    Numbers { objectName: "points"; Figure { objectName: "uiPoint" } Figure { objectName: "uiKDp" } }
                    Numbers { objectName: "wins"; Figure { objectName: "uiWin" } Figure { objectName: "uiLose" } Figure { objectName: "uiWinRate" } }
                    Numbers { objectName: "kda"; Figure { objectName: "uiKDc" } Figure { objectName: "uiHeadShot" } Figure { objectName: "uiAssist" } }
                }
            }
        }
    }
}
