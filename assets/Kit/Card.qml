import QtQuick

// A cell of a grid that can be pressed and selected.
Touchable {
    id: card

    property bool selected: false

    width: parent && parent.cellWidth !== undefined ? parent.cellWidth : implicitWidth
    implicitWidth: 320
    implicitHeight: 240

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border { width: card.selected ? 4 : Theme.stroke; color: card.selected ? Theme.accent : card.hovered ? Theme.faint : Theme.edge }
        gradient: Gradient {
            GradientStop { position: 0; color: card.pressed ? Theme.panel : card.hovered ? Theme.hover : Theme.raised }
            GradientStop { position: 1; color: card.selected ? Theme.accentWash : Theme.panel }
        }
    }
}
