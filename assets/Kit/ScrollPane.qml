import QtQuick

// A scrolling area whose children are placed freely, by the template or by code.
Scroller {
    id: pane

    default property alias cells: content.data
    property alias contentName: content.objectName
    property alias contentWidth: content.width
    // The content's height that the screen gives it; 0 is as high as what it holds.
    property real contentHeight: 0
    property alias contentPivot: content.transformOrigin

    slot: content

    readonly property Item content: Item {
        id: content
        objectName: "Content"
        parent: pane.viewport
        width: pane.horizontal ? childrenRect.width : pane.width
        height: pane.horizontal ? pane.height : pane.contentHeight > 0 ? pane.contentHeight : childrenRect.height
        transformOrigin: Item.TopLeft
    }
}
