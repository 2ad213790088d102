import QtQuick
import Engine
import Kit

// One banner of the lobby's carousel: a picture without words, and over its left side the headline and what to do,
// in the player's language. The picture, the words and what a press does come from the carousel.
Touchable {
    id: banner

    Code.component: "Lobby_EventImage"
    width: 520
    height: 220

    Rectangle { anchors.fill: parent; color: Theme.panel }
    Picture { objectName: "m_image"; anchors.fill: parent; crops: true }
    Rectangle {
        anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
        width: parent.width * 0.72
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.faded(Theme.backdrop, 0.92) }
            GradientStop { position: 0.62; color: Theme.faded(Theme.backdrop, 0.6) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Rectangle { x: 28; y: 30; width: 44; height: 5; color: Theme.accent }
    Heading {
        objectName: "headline"
        x: 28
        y: 44
        width: 300
        height: 100
        size: 44
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        verticalAlignment: Text.AlignTop
        lineHeight: 0.92
    }
    Row {
        x: 28
        y: 150
        spacing: 6
        Paragraph {
            id: action
            objectName: "callToAction"
            width: Math.min(implicitWidth, 272)
            height: 48
            size: Theme.smallSize
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            verticalAlignment: Text.AlignVCenter
            bold: true
            color: Theme.accent
        }
        // Only on a banner that a press acts on.
        Icon { objectName: "actionMark"; visible: false; anchors.verticalCenter: action.verticalCenter; icon: "chevron_right"; size: 28; color: Theme.accent }
    }
    Rectangle { anchors.fill: parent; color: "transparent"; border { color: banner.hovered ? Theme.faint : Theme.line; width: Theme.stroke } }
}
