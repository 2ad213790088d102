import QtQuick
import Engine

// Picks one of `options`: each a text, or a text id that follows the language.
Control {
    id: dropdown

    property var options: []
    property int value: 0
    property bool open: false

    Code.widget: "Dropdown"
    implicitWidth: 420
    implicitHeight: Theme.touch

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: dropdown.hovered || dropdown.pressed ? Theme.hover : Theme.raised
        border { width: Theme.stroke; color: dropdown.open ? Theme.accent : Theme.line }
    }
    Label { objectName: "Label"; anchors { fill: parent; leftMargin: Theme.padding; rightMargin: 68 } }
    Icon {
        objectName: "Arrow"
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        icon: dropdown.open ? "chevron_up" : "chevron_down"
        size: 36
        color: Theme.accent
    }
}
