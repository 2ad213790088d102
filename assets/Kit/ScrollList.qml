import QtQuick

// A scrolling column of cells, or a row when `horizontal`.
Scroller {
    id: list

    default property alias cells: content.data
    property alias contentName: content.objectName
    property alias spacing: content.spacing

    slot: content
    empty: (horizontal ? content.implicitWidth : content.implicitHeight) === 0

    readonly property Item content: Grid {
        id: content
        objectName: "Content"
        parent: list.viewport
        width: list.horizontal ? implicitWidth : list.width
        height: list.horizontal ? list.height : implicitHeight
        rows: list.horizontal ? 1 : -1
        columns: list.horizontal ? -1 : 1
        spacing: Theme.gapSmall
        transformOrigin: Item.TopLeft
    }
}
