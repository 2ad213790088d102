import QtQuick
import QtQuick.Layouts
import Engine

// The root of a full screen under the top bar: a backdrop, an optional title row, and a body for its children.
Overlay {
    id: page

    default property alias body: body.data
    property alias header: header.data
    property alias titleId: title.textId
    property alias title: title.text
    property alias titleName: title.objectName
    property alias backdrop: backdrop.visible
    property int topInset: Theme.topBar
    property int bottomInset: 0
    property int maximumWidth: 2240
    readonly property Item slot: body

    data: [
        // Over a page's ground the 3D view is not drawn at all.
        Backdrop { id: backdrop; Code.coversWorld: true },
        Stage {
            Item {
                x: (parent.width - width) / 2
                y: page.topInset + Theme.padding
                width: Math.min(parent.width - 2 * Theme.margin, page.maximumWidth)
                height: parent.height - y - Theme.gapLarge - page.bottomInset

                RowLayout {
                    id: titleRow
                    readonly property bool titled: title.text !== "" || title.objectName !== ""
                    width: Math.min(parent.width, Layout.maximumWidth)
                    height: titled || header.children.length > 0 ? Theme.touch : 0
                    spacing: Theme.padding

                    Rectangle { visible: titleRow.titled; implicitWidth: 8; implicitHeight: 48; color: Theme.accent }
                    Heading { id: title; visible: titleRow.titled; size: Theme.titleSize; Layout.maximumWidth: header.children.length > 0 ? 640 : 1600; Layout.rightMargin: Theme.padding }
                    RowLayout { id: header; spacing: Theme.gap }
                }
                Item {
                    id: body
                    anchors { fill: parent; topMargin: titleRow.height > 0 ? titleRow.height + Theme.padding : 0 }
                }
            }
        }
    ]
}
