import QtQuick
import Engine

// A band of light that sweeps over its parent now and then. It needs an objectName.
Item {
    id: shine
    // The band's width, and how far it has come, as shares of the whole.
    property real _Width: 0
    property real _Timer: -1

    Code.component: "ShineAnim"
    anchors.fill: parent
    clip: true

    Rectangle {
        visible: shine._Timer > 0 && shine._Timer < 1
        x: visible ? shine._Timer * (shine.width + width) - width : 0
        width: shine._Width * shine.width
        height: shine.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: Theme.faded(Theme.text, 0.35) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
