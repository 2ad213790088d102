import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// An option with a few choices, given by their text ids. The buttons are named "choice0", "choice1" and so on.
RowLayout {
    id: row

    property var choices: []
    // -1 while none is chosen.
    property int chosen: -1

    Code.component: "OptionButtons"
    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Repeater {
        model: row.choices

        Button {
            objectName: "choice" + index
            textId: modelData
            size: Theme.largeSize
            implicitWidth: 100
            Layout.fillWidth: true
            onSelectedChanged: row.chosen = selected ? index : row.chosen === index ? -1 : row.chosen
        }
    }
}
