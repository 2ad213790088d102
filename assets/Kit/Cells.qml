import QtQuick.Layouts

// The columns of a row: it fills its parent, less the padding at both ends.
RowLayout {
    anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
    spacing: Theme.gap
}
