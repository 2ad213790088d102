import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// The looks of a server or a channel in its list.
Card {
    id: card

    property alias icon: icon.icon

    implicitHeight: 168

    Icon { id: icon; x: Theme.padding; y: 30; size: 48; color: card.selected ? Theme.accent : Theme.muted }
    Heading { objectName: "caption"; x: 92; y: 22; width: card.width - x - Theme.padding; height: 68 }
    Label { objectName: "load"; x: Theme.padding; y: 104; width: card.width / 2 - x; height: 44; bold: true }
    Label { objectName: "user_count"; x: card.width / 2; y: 104; width: card.width / 2 - Theme.padding; height: 44; horizontalAlignment: Text.AlignRight; color: Theme.muted }
    Rectangle {
        objectName: "OffObj"
        visible: false
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.faded(Theme.well, 0.6)

        Heading { objectName: "fullText"; anchors { right: parent.right; rightMargin: Theme.padding } y: 22; height: 68; textId: 7960; size: Theme.captionSize; color: Theme.warning }
    }
}
