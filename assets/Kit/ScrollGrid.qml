import QtQuick

// A scrolling grid with as many columns as fit. A cell takes `width: parent.cellWidth` to share the row evenly.
Scroller {
    id: grid

    default property alias cells: content.data
    property alias contentName: content.objectName
    property alias spacing: content.spacing
    property int minimumCellWidth: 320
    property int columns: Math.max(1, Math.floor((width + spacing) / (minimumCellWidth + spacing)))

    slot: content
    empty: content.implicitHeight === 0

    readonly property Item content: Grid {
        id: content

        readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

        objectName: "Content"
        parent: grid.viewport
        width: grid.width
        columns: grid.columns
        spacing: Theme.gap
        transformOrigin: Item.TopLeft
    }
}
