import QtQuick
import Engine
import Kit

// Jumps the carousel to its banner; the shown banner's button is the brighter one.
Touchable {
    Code.component: "EventImageSelectButton"
    width: 56
    height: Theme.touch

    Rectangle { objectName: "dot"; anchors.centerIn: parent; width: 40; height: 8; radius: 4; color: Theme.text }
}
