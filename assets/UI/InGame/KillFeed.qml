import QtQuick
import Engine
import Kit

Item {
    id: feed

    // A name on a plate of its team's colour. The pure colour itself could not be read over the map.
    component Name: Item {
        property color color
        property alias text: label.text
        readonly property bool keepsFace: true
        readonly property bool hasTeam: color.r !== color.b

        Code.widget: "Text"
        width: label.width + 24
        height: 42

        Rectangle { anchors.fill: parent; color: parent.hasTeam ? Qt.tint(parent.color, "#70202C3C") : Theme.glass; opacity: parent.hasTeam ? 0.88 : 1 }
        Label { id: label; x: 12; width: Math.min(implicitWidth, 200); height: parent.height; size: 22; bold: true; bestFit: false; color: parent.hasTeam ? "white" : parent.color }
    }

    readonly property int rows: 4

    Code.component: "KillLogUI"
    width: 560
    height: rows * 48

    Item {
        objectName: "killLogPos"
        anchors.fill: parent

        Repeater {
            model: feed.rows

            Row {
                objectName: "kill" + index
                Code.component: "KillLogItem"
                anchors.right: parent.right
                y: index * 48

                Name { objectName: "uiKiller" }
                Rectangle {
                    width: weapon.width * 0.46 + 16
                    height: 42
                    color: Theme.glass

                    Item { anchors.centerIn: parent; scale: 0.46; Picture { id: weapon; objectName: "weaponImg"; anchors.centerIn: parent; width: 200; height: 100 } }
                }
                Name { objectName: "uiVictim" }
            }
        }
    }
}
