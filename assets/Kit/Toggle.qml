import QtQuick

// A check box, or a radio button when `round`, with a caption.
Checkable {
    id: toggle

    property alias textId: caption.textId
    property alias text: caption.text
    property bool round: false

    implicitWidth: caption.text === "" ? Theme.touch : caption.x + caption.implicitWidth + Theme.gap

    Rectangle {
        id: box
        x: caption.text === "" ? (toggle.width - width) / 2 : 0
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        radius: toggle.round ? 24 : Theme.radius
        color: toggle.checked && !toggle.round ? Theme.accent : toggle.pressed ? Theme.hover : Theme.well
        border { width: Theme.stroke; color: toggle.checked ? Theme.accent : toggle.hovered ? Theme.muted : Theme.faint }

        Icon { anchors.centerIn: parent; visible: toggle.checked && !toggle.round; icon: "check"; size: 36; color: Theme.accentText }
        Rectangle { anchors.centerIn: parent; visible: toggle.checked && toggle.round; width: 26; height: 26; radius: 13; color: Theme.accent }
    }
    Label {
        id: caption
        objectName: "Text"
        x: box.width + Theme.gap
        width: toggle.width - x
        height: toggle.height
    }
}
