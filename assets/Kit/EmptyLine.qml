import QtQuick

// Says why a list is empty.
Item {
    property alias textId: line.textId
    property alias text: line.text
    property alias icon: icon.icon

    implicitWidth: 480
    implicitHeight: 200

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.padding
        spacing: Theme.gap

        Icon { id: icon; anchors.horizontalCenter: parent.horizontalCenter; icon: "box"; size: 72; color: Theme.faint }
        Paragraph { id: line; width: parent.width; centered: true; color: Theme.muted }
    }
}
