import QtQuick
import Engine
import Kit

// Two pairs of glowing edges. White stands for blood, and green for poison.
Overlay {
    component Edges: Item {
        id: edges

        property color color
        property bool upright
        readonly property color glow: color.r > 0 ? "#D01218" : "#3FBF2F"
        readonly property int depth: upright ? 280 : 170

        Code.widget: "Image"
        anchors.fill: parent
        opacity: color.a

        Repeater {
            model: 2

            Rectangle {
                x: edges.upright ? index * (edges.width - width) : 0
                y: edges.upright ? 0 : index * (edges.height - height)
                width: edges.upright ? edges.depth : edges.width
                height: edges.upright ? edges.height : edges.depth
                rotation: index * 180
                gradient: Gradient {
                    orientation: edges.upright ? Gradient.Horizontal : Gradient.Vertical
                    GradientStop { position: 0; color: Theme.faded(edges.glow, 0.62) }
                    GradientStop { position: 0.4; color: Theme.faded(edges.glow, 0.2) }
                    GradientStop { position: 1; color: Theme.faded(edges.glow, 0) }
                }
            }
        }
    }

    Code.component: "AttackedUI"

    Edges { objectName: "bg1"; upright: true }
    Edges { objectName: "bg2" }
}
