import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// The missions' prompts, hold bars and bomb countdown, and the message that they share.
Item {
    id: display

    property bool onPhone: true

    // Filled by the mission, not by the player: it takes no pointer.
    component HoldBar: Control {
        id: bar

        property real from: 0
        property real to: 1
        property real value: 0
        property alias labelName: label.objectName
        property color tint

        Code.widget: "Slider"
        interactable: false
        opacity: 1
        width: 440
        height: 92

        Rectangle {
            anchors.fill: parent
            color: Theme.glass

            Label { id: label; x: 20; y: 10; width: parent.width - 40; height: 34; size: 24; bold: true; centered: true }
            Rectangle {
                x: 20; y: 54; width: parent.width - 40; height: 18; color: Theme.well
                Rectangle { width: parent.width * (bar.to > bar.from ? (bar.value - bar.from) / (bar.to - bar.from) : 0); height: parent.height; color: bar.tint }
            }
        }
    }
    component Prompt: Touchable {
        property alias icon: glyph.icon
        property alias textId: caption.textId

        Code.components: ({ ButtonInput: { Key: "Interaction" } })
        anchors { centerIn: parent; verticalCenterOffset: 110 }
        width: 360
        height: Theme.touch

        Rectangle {
            anchors { fill: parent; topMargin: 14; bottomMargin: 14 }
            color: Theme.glass
            border { width: Theme.stroke; color: Theme.accent }

            Cells {
                KeyCap { visible: !display.onPhone; text: "E" }
                Icon { id: glyph; color: Theme.accent }
                Label { id: caption; size: 24; bold: true; Layout.fillWidth: true }
            }
        }
    }

    Code.component: "MissionUI"
    anchors.fill: parent

    // Beside the score, where the round's banner does not cover it, and clear of a phone's corner buttons at 4:3.
    Item {
        objectName: "BlastingMissionTimer"
        anchors { left: parent.horizontalCenter; leftMargin: 222 }
        y: Theme.gap
        width: 180
        height: 84

        Rectangle { objectName: "BombTimerBg"; anchors.fill: parent; color: Theme.text }
        Icon { x: 10; anchors.verticalCenter: parent.verticalCenter; icon: "bomb"; size: 32; color: Theme.backdrop }
        Row {
            x: 50
            anchors.verticalCenter: parent.verticalCenter

            Heading { objectName: "T_min"; text: "00"; size: 54; color: Theme.backdrop }
            Heading { text: ":"; size: 54; color: Theme.backdrop }
            Heading { objectName: "T_sec"; text: "45"; size: 54; color: Theme.backdrop }
        }
    }

    Prompt { objectName: "BombInstall"; icon: "bomb"; textId: 7178 }
    Prompt { objectName: "BombRemoval"; icon: "repair"; textId: 7179 }
    Prompt { objectName: "PlunderObjBtn"; icon: "box"; textId: 7180 }

    // Above the crosshair, where the player looks, and out of the thumbs' way. The maximum is the hold time in seconds.
    HoldBar { objectName: "Red_BlastingMissionBar"; labelName: "Red_BlastingMissionMessage"; to: 4; tint: Theme.redTeam; anchors { centerIn: parent; verticalCenterOffset: -150 } }
    HoldBar { objectName: "Blue_BlastingMissionBar"; labelName: "Blue_BlastingMissionMessage"; to: 6; tint: Theme.blueTeam; anchors { centerIn: parent; verticalCenterOffset: -150 } }

    Rectangle {
        objectName: "PlunderImg"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 132
        width: 320
        height: 56
        color: Theme.glass
        border { width: Theme.stroke; color: Theme.accent }

        Icon { x: 14; anchors.verticalCenter: parent.verticalCenter; icon: "box"; size: 32; color: Theme.accent }
        Label { x: 58; width: parent.width - 70; height: parent.height; textId: 7181; size: 24; bold: true }
    }

    Rectangle {
        objectName: "ResultMessage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 240
        width: 1000
        height: 64
        color: Theme.backdrop

        Rectangle { width: parent.width; height: 3; color: Theme.accent }
        Label { objectName: "resultText"; anchors { fill: parent; leftMargin: 24; rightMargin: 24; topMargin: 3 } size: 32; bold: true; centered: true }
    }
}
