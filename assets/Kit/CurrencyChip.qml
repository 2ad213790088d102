import QtQuick

// An amount beside the icon of its currency.
Rectangle {
    property alias icon: icon.icon
    property alias tint: icon.color
    property alias text: amount.text
    property alias textName: amount.objectName

    implicitWidth: 240
    implicitHeight: 60
    radius: height / 2
    color: Theme.faded(Theme.well, 0.85)
    border { width: Theme.stroke; color: Theme.edge }

    Icon { id: icon; x: 12; anchors.verticalCenter: parent.verticalCenter; icon: "coin"; size: parent.height - 20; color: Theme.accent }
    Label {
        id: amount
        anchors { fill: parent; leftMargin: parent.height + 4; rightMargin: 22 }
        bold: true
        horizontalAlignment: Text.AlignRight
    }
}
