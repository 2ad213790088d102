import QtQuick
import Engine

// An on and off switch.
Checkable {
    id: toggle

    implicitWidth: 104

    Rectangle {
        anchors.centerIn: parent
        width: 96
        height: 48
        radius: 24
        color: toggle.checked ? Theme.accent : Theme.well
        border { width: Theme.stroke; color: toggle.checked ? Theme.accent : toggle.hovered ? Theme.muted : Theme.faint }

        Rectangle {
            x: toggle.checked ? 54 : 6
            y: 6
            width: 36
            height: 36
            radius: 18
            color: toggle.checked ? Theme.accentText : Theme.muted
            Behavior on x { enabled: Ui.animated; NumberAnimation { duration: Theme.quick } }
        }
    }
}
