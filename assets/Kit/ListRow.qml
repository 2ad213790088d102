import QtQuick
import QtQuick.Layouts

// A row of a list that can be pressed and selected. It is as wide as what it lies in.
Touchable {
    id: row

    property bool selected: false
    property color fill: Theme.faded(Theme.raised, 0.7)

    Layout.fillWidth: true
    width: parent ? parent.width : 0
    implicitHeight: Theme.touch

    Rectangle {
        anchors.fill: parent
        color: row.pressed ? Theme.well : row.selected ? Theme.accentWash : row.hovered ? Theme.hover : row.fill

        Rectangle { visible: row.selected; width: 6; height: parent.height; color: Theme.accent }
    }
}
