import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// The popup with the four weapon sets.
Rectangle {
    Code.blocksPointer: true
    anchors { centerIn: parent; verticalCenterOffset: 20 }
    width: 1240
    height: 588
    color: Theme.faded(Theme.backdrop, 0.96)
    border { color: Theme.edge; width: Theme.stroke }

    Rectangle { width: parent.width; height: 4; color: Theme.accent }
    Heading { x: Theme.padding; y: 8; width: 900; height: Theme.touch; textId: 7101 }
    IconButton { objectName: "closeSetsButton"; anchors { right: parent.right; rightMargin: Theme.gapSmall } y: 6; icon: "close"; flat: true }
    Column {
        objectName: "slotObjs"
        x: Theme.gap
        y: 100
        spacing: Theme.gapSmall

        Repeater {
            model: ["A", "B", "C", "D"]

            Touchable {
                id: row
                objectName: "set" + modelData
                width: 1208
                height: 112

                Rectangle { anchors.fill: parent; color: row.pressed || row.hovered ? Theme.hover : Theme.raised }
                Heading { objectName: "letter"; width: 88; height: parent.height; text: modelData; size: Theme.titleSize; centered: true; color: Theme.accent }
                Item {
                    objectName: "content"
                    x: 88

                    Row {
                        objectName: "images"
                        y: 4
                        Repeater { model: 6; Picture { objectName: "picture" + index; width: 184; height: 76 } }
                    }
                    Row {
                        objectName: "names"
                        y: 78
                        Repeater { model: 6; Label { objectName: "label" + index; width: 184; height: 28; size: 19; centered: true; leftPadding: 6; rightPadding: 6 } }
                    }
                }
                Item {
                    objectName: "lockedCover"
                    anchors { fill: parent; leftMargin: 88 }

                    Cells {
                        Icon { icon: "lock" }
                        Label { textId: 7102; Layout.fillWidth: true }
                    }
                }
            }
        }
    }
}
