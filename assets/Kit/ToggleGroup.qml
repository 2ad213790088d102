import QtQuick.Layouts
import Engine

// A row (or, with `columns`, a grid) of toggles of which one is on. It needs an objectName.
GridLayout {
    property bool allowsNone: false

    Code.widget: "ToggleGroup"
    columnSpacing: 4
    rowSpacing: 4
    Layout.fillHeight: false
}
