import QtQuick
import QtQuick.Layouts

// Takes up the room that is left in a row or column layout.
Item {
    Layout.fillWidth: !(parent instanceof ColumnLayout)
    Layout.fillHeight: parent instanceof ColumnLayout
}
