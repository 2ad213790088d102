import QtQuick
import QtQuick.Layouts
import Engine

// A plate with an optional heading. Its children stand in a column.
Rectangle {
    id: panel

    default property alias body: body.data
    property alias titleId: title.textId
    property alias title: title.text
    property alias titleName: title.objectName
    property alias spacing: body.spacing
    property int padding: Theme.padding
    readonly property int headHeight: title.text !== "" || title.objectName !== "" ? 72 : 0
    readonly property Item slot: body

    Code.blocksPointer: true
    implicitWidth: body.implicitWidth + 2 * padding
    implicitHeight: headHeight + body.implicitHeight + 2 * padding
    color: Theme.faded(Theme.panel, 0.94)
    border { color: Theme.edge; width: Theme.stroke }
    radius: Theme.radius

    data: [
        Item {
            visible: panel.headHeight > 0
            width: panel.width
            height: panel.headHeight

            Heading { id: title; size: Theme.captionSize; anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding; topMargin: 4 } }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.stroke; color: Theme.edge }
            Rectangle { anchors.bottom: parent.bottom; x: Theme.padding; width: 56; height: 4; color: Theme.accent }
        },
        ColumnLayout {
            id: body
            x: panel.padding
            y: panel.headHeight + panel.padding
            width: panel.width - 2 * panel.padding
            height: Math.min(panel.height - y - panel.padding, Layout.maximumHeight)
            spacing: Theme.gap
        }
    ]
}
