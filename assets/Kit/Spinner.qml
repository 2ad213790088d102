import QtQuick
import Engine

// A ring that turns by itself, unless code turns it.
Icon {
    id: spinner

    property bool turns: true

    icon: "spinner"
    size: 96
    color: Theme.accent

    NumberAnimation on rotation {
        running: spinner.turns && spinner.visible && Ui.animated
        from: 0
        to: 360
        duration: 1100
        loops: Animation.Infinite
    }
}
