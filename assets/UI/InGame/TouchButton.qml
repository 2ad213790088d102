import QtQuick
import Engine
import Kit

// A round button of the touch layout that drives a virtual key.
ButtonSpot {
    id: button

    property string key
    property alias icon: icon.icon

    Code.widget: "Button"
    Code.components: ({ ButtonInput: { Key: key } })

    Picture { anchors.fill: parent; sprite: "Images/Ingame/Ingame_Button"; color: button.pressed ? Theme.accent : "white" }
    Icon { id: icon; anchors.centerIn: parent; size: button.width * 0.5; color: button.pressed ? Theme.accent : "white" }
}
