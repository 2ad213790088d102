import QtQuick
import Engine
import Kit

Item {
    component Bar: Rectangle {
        property bool upright

        anchors.centerIn: parent
        width: upright ? 4 : 16
        height: upright ? 16 : 4

        Rectangle { z: -1; anchors { fill: parent; margins: -1 } color: "#90000000" }
    }

    Code.component: "AimUI"
    anchors.centerIn: parent
    width: 200
    height: 200

    Bar { objectName: "AimTop"; upright: true; anchors.verticalCenterOffset: -16 }
    Bar { objectName: "AimBottom"; upright: true; anchors.verticalCenterOffset: 16 }
    Bar { objectName: "AimLeft"; anchors.horizontalCenterOffset: -16 }
    Bar { objectName: "AimRight"; anchors.horizontalCenterOffset: 16 }
    Bar { objectName: "AimCenter"; width: 4 }
    Item {
        objectName: "AimSniper"
        anchors.fill: parent

        // A ring outside the closing corners, with four ticks on the diagonals, so that an enemy under the sight reads
        // at a glance and whatever the spread.
        Rectangle {
            objectName: "targetMark"
            anchors.centerIn: parent
            width: 84
            height: 84
            radius: 42
            color: "transparent"
            border { color: "#E0FF2A2A"; width: 3 }

            Repeater {
                model: [45, 135, 225, 315]

                Item {
                    anchors.centerIn: parent
                    rotation: modelData

                    Rectangle { x: -2; y: -62; width: 4; height: 16; color: "#FF2A2A" }
                }
            }
        }
    }
    Item {
        objectName: "AutoAimObj"
        anchors.fill: parent

        Repeater {
            model: [0, 90, 270, 180]

            Item {
                objectName: "corner" + index
                anchors.centerIn: parent
                width: 24
                height: 24

                Item {
                    anchors.fill: parent
                    rotation: modelData

                    Rectangle { width: 12; height: 3; color: "red" }
                    Rectangle { width: 3; height: 12; color: "red" }
                }
            }
        }
    }
}
