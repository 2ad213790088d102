import QtQuick
import Engine

// A bar that code binds as an Image and fills.
Item {
    id: bar

    property real fillAmount: 0
    property color color: Theme.accent

    Code.widget: "Image"
    implicitWidth: 420
    implicitHeight: 14

    Rectangle { anchors.fill: parent; radius: 2; color: Theme.faded(Theme.line, 0.8) }
    Rectangle { width: bar.width * bar.fillAmount; height: bar.height; radius: 2; color: bar.color }
}
