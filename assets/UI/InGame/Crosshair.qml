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

        Rectangle { objectName: "targetMark"; anchors.centerIn: parent; width: 6; height: 6; rotation: 45; color: "red" }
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
