import QtQuick
import Engine

// What every scroll view shares: the clipped viewport, the bar and the line of an empty list.
Item {
    id: view

    property bool horizontal: false
    property bool elastic: true
    property bool inertia: true
    property alias barName: bar.objectName
    property alias emptyTextId: emptyLine.textId
    property alias emptyText: emptyLine.text
    property alias emptyIcon: emptyLine.icon
    property bool empty: false
    property Item slot
    readonly property Item viewport: viewport
    readonly property Item bar: bar

    Code.widget: "ScrollView"
    implicitWidth: 400
    implicitHeight: 240

    Item { id: viewport; anchors.fill: parent; clip: true; transformOrigin: Item.TopLeft }
    EmptyLine { id: emptyLine; anchors.fill: parent; visible: view.empty && text !== "" }
    Item {
        id: bar

        // Where the handle starts, and its length, as shares of the bar.
        property real start: 0
        property real span: 1
        property bool pressed: false

        objectName: "Scrollbar"
        Code.widget: "Scrollbar"
        visible: false
        x: view.horizontal ? 0 : view.width - 8
        y: view.horizontal ? view.height - 8 : 0
        width: view.horizontal ? view.width : 24
        height: view.horizontal ? 24 : view.height

        Rectangle {
            x: view.horizontal ? bar.start * bar.width : 12
            y: view.horizontal ? 12 : bar.start * bar.height
            width: view.horizontal ? bar.span * bar.width : 6
            height: view.horizontal ? 6 : bar.span * bar.height
            radius: 3
            color: bar.pressed ? Theme.accent : Theme.faint
        }
    }
}
