import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// A label and a bar of ten cells, which code binds as an Image and fills.
Item {
    id: gauge

    property real fillAmount: 0
    property color color: Theme.accent
    property alias textId: label.textId

    Code.widget: "Image"
    implicitHeight: 36
    Layout.fillWidth: true

    Label { id: label; objectName: "label"; width: 190; height: gauge.height; color: Theme.muted }
    Row {
        id: cells
        anchors { fill: parent; leftMargin: 200; topMargin: 9; bottomMargin: 9 }
        spacing: 4

        Repeater {
            model: 10
            Rectangle {
                width: (cells.width - 9 * cells.spacing) / 10
                height: cells.height
                color: Theme.line
                Rectangle { width: parent.width * Math.max(0, Math.min(1, gauge.fillAmount * 10 - index)); height: parent.height; color: gauge.color }
            }
        }
    }
}
