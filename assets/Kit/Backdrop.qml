import QtQuick
import Engine

// The opaque ground of a page.
Rectangle {
    Code.blocksPointer: true
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#131C27" }
        GradientStop { position: 0.55; color: Theme.backdrop }
        GradientStop { position: 1; color: Theme.well }
    }

    SpriteItem {
        anchors { right: parent.right; top: parent.top }
        width: 1200
        height: 800
        sprite: "Kit/contours"
        opacity: 0.07
    }
}
