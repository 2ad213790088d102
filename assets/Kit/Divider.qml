import QtQuick
import QtQuick.Layouts

// A hairline across a column.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: Theme.stroke
    color: Theme.line
}
