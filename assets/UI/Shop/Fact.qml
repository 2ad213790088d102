import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// A label and its value. Code expects the label first.
RowLayout {
    property alias valueName: value.objectName
    property alias textId: label.textId

    Layout.fillHeight: false
    Layout.maximumWidth: Number.POSITIVE_INFINITY

    Label { id: label; objectName: "label"; color: Theme.muted; Layout.fillWidth: true }
    Label { id: value; bold: true }
}
