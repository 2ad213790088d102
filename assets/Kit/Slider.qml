import QtQuick
import Engine

// Picks a value between `from` and `to`.
Control {
    id: slider

    property real from: 0
    property real to: 1
    property real value: 0
    property bool wholeNumbers: false
    readonly property int inset: 20
    readonly property real share: to > from ? (value - from) / (to - from) : 0

    Code.widget: "Slider"
    implicitWidth: 420
    implicitHeight: Theme.touch

    Rectangle {
        x: slider.inset
        anchors.verticalCenter: parent.verticalCenter
        width: slider.width - 2 * slider.inset
        height: 10
        radius: 5
        color: Theme.line

        Rectangle { width: parent.width * slider.share; height: parent.height; radius: 5; color: Theme.accent }
        Rectangle {
            x: parent.width * slider.share - width / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 20
            color: slider.pressed ? Theme.accent : slider.hovered ? "white" : Theme.text
            border { width: 5; color: Theme.panel }
        }
    }
}
