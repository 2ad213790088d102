import QtQuick
import Kit

Rectangle {
    anchors.fill: parent
    color: Theme.faded(Theme.text, 0.14)
    border { color: Theme.accent; width: Theme.stroke }

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 5; color: Theme.accent }
}
