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
    // A list's tab is made before it is put in its parent.
    x: parent ? (parent.width - width) / 2 + across : across
    y: parent ? (parent.height - height) / 2 : 0
    height: 124

    data: [
        Rectangle {
            anchors.fill: parent
            // Light behind the dark weapon, and dark behind the light figures.
            gradient: Gradient {
                GradientStop { position: 0; color: tab.pressed ? Theme.accent : "#EB8395A9" }
                GradientStop { position: 0.45; color: "#EB56677B" }
                GradientStop { position: 0.72; color: Theme.faded(Theme.panel, 0.92) }
            }
        },
        Item { id: content; anchors.fill: parent },
        Label { visible: tab.showsKey; x: 10; y: 4; text: tab.number + 1; size: 22; bold: true; color: "white"; outlined: true }
    ]
}
