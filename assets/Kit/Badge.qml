import QtQuick

// A small mark with a count or a word; without one it is a dot.
Rectangle {
    property alias textId: caption.textId
    property alias text: caption.text
    property alias textName: caption.objectName
    property alias ink: caption.color

    implicitWidth: caption.text === "" ? implicitHeight : Math.max(implicitHeight, caption.implicitWidth + 22)
    implicitHeight: caption.text === "" ? 20 : 36
    radius: height / 2
    color: Theme.accent

    Label { id: caption; anchors.fill: parent; centered: true; bold: true; size: 22; color: Theme.accentText }
}
