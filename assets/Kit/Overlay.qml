import QtQuick

// The root of a screen that covers the canvas, draws nothing and lets the pointer through.
Item {
    anchors.fill: parent
}
