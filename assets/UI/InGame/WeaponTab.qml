import QtQuick
import Engine
import Kit

// The plate of one slot. It stands by its middle, `across` from that of its parent, and drives the slot's key.
Control {
    id: tab

    // From 0.
    property int number: 0
    property int across: 0
    property bool showsKey: false
    default property alias content: content.data

    Code.widget: "Button"
    Code.components: ({ ButtonInput: { Key: "Weapon" + (number + 1) } })
    x: (parent.width - width) / 2 + across
    y: (parent.height - height) / 2
    height: 124

    data: [
        Rectangle { anchors.fill: parent; color: Theme.faded(tab.pressed ? Theme.faint : Theme.hover, 0.92) },
        Item { id: content; anchors.fill: parent },
        Label { visible: tab.showsKey; x: 10; y: 4; text: tab.number + 1; size: 22; bold: true; color: "#C3CCD6" }
    ]
}
