import QtQuick
import Kit

Rectangle {
    anchors.fill: parent
    color: Theme.faded(Theme.accent, 0.14)

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 5; color: Theme.accent }
}
