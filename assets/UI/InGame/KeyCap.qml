import QtQuick
import Kit

// The key that a desktop player presses in place of a button.
Rectangle {
    property alias text: name.text

    implicitWidth: Math.max(height, name.implicitWidth + 16)
    implicitHeight: 30
    radius: Theme.radius
    color: Theme.faded(Theme.text, 0.85)

    Label { id: name; anchors.centerIn: parent; size: 19; bold: true; color: Theme.backdrop }
}
