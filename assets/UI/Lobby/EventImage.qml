import QtQuick
import Engine
import Kit

// One banner of the lobby's carousel; its picture and what a press does come from the carousel.
Touchable {
    Code.component: "Lobby_EventImage"
    width: 520
    height: 220

    Rectangle { anchors.fill: parent; color: Theme.panel }
    Picture { objectName: "m_image"; anchors.fill: parent; crops: true }
    Rectangle { anchors.fill: parent; color: "transparent"; border { color: Theme.line; width: Theme.stroke } }
}
