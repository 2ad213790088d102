import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// A spinner and what it waits for.
Item {
    property alias textId: label.textId

    width: parent.width
    height: Theme.touch

    RowLayout {
        anchors.centerIn: parent
        spacing: Theme.gap
        Spinner { size: 48 }
        Heading { id: label; size: Theme.captionSize; color: Theme.muted }
    }
}
