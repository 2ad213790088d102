import QtQuick
import Kit

// What the touch layout's positions count from: the middle of the screen or, for the right thumb's buttons, the
// middle of a 16:9 screen that shares this one's right edge.
Item {
    property bool anchored: false

    x: anchored ? parent.width - width : (parent.width - width) / 2
    width: Theme.designWidth
    height: parent.height
}
