import QtQuick
import Kit

// The place under the title's logo, inside a Stage.
Column {
    x: 120
    y: parent.height / 2 + 100
    width: 640
    spacing: Theme.padding
}
