import QtQuick
import Engine

// The open list of a dropdown, which the engine lays over every screen. A press beside the list closes it.
Overlay {
    id: list

    // Where the dropdown is on the canvas, and how much it is scaled there.
    property rect origin
    property real zoom: 1
    property int count: 0

    Rectangle {
        readonly property real below: list.height - list.origin.bottom - Theme.gap
        readonly property real above: list.origin.top - Theme.gap
        readonly property real wanted: Math.min(list.count, 6.5) * Theme.touch + 2 * Theme.stroke
        readonly property bool drops: below >= wanted * list.zoom || below >= above

        Code.blocksPointer: true
        x: list.origin.x
        y: drops ? list.origin.bottom + 4 : list.origin.top - 4 - height * list.zoom
        width: list.origin.width / list.zoom
        height: Math.min(wanted, (drops ? below : above) / list.zoom)
        scale: list.zoom
        transformOrigin: Item.TopLeft
        color: Theme.panel
        radius: Theme.radius
        border { width: Theme.stroke; color: Theme.faint }

        ScrollList { objectName: "Items"; anchors { fill: parent; margins: Theme.stroke } spacing: 0 }
    }
    Prototype {
        ListRow {
            id: row
            objectName: "Item"

            Label { objectName: "Text"; anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.gap } color: row.selected ? Theme.accent : Theme.text }
        }
    }
}
