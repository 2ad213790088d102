import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Page {
    id: room

    readonly property int settingsWidth: 620
    readonly property int sideHead: 52

    // One game mode's victory condition, as `goals` of a unit, and whether the sides swap.
    component ModePanel: RowLayout {
        id: panel
        property int mode
        property var goals: []
        property int unitId

        objectName: "mode" + mode
        Code.component: "GameRoom_Mode"
        Code.fields: ({ mode: mode })
        visible: false
        anchors.fill: parent
        spacing: Theme.gap

        Dropdown {
            objectName: panel.goals.length > 0 ? "conditionBox" : "noCondition"
            Code.component: "DropdownOptionSetting"
            Code.fields: ({ languageNum: panel.goals.map(() => panel.unitId), addText: panel.goals })
            visible: panel.goals.length > 0
            options: panel.goals
            implicitWidth: 1
            Layout.fillWidth: true
        }
        Dropdown { objectName: "modeOptionBox"; options: [6863, 6864]; implicitWidth: 1; Layout.fillWidth: true }
    }

    component OptionPair: RowLayout {
        property alias textId: caption.textId

        Layout.fillHeight: false
        spacing: Theme.gapSmall

        Label { id: caption; color: Theme.muted; Layout.fillWidth: true }
        Button { objectName: "on"; textId: 6865; implicitWidth: 144 }
        Button { objectName: "off"; textId: 6866; implicitWidth: 144 }
    }

    component SideHead: Rectangle {
        property alias textId: caption.textId
        property color ink

        width: (parent.width - Theme.gap) / 2
        height: parent.height
        color: Theme.faded(ink, 0.13)

        Rectangle { width: parent.width; height: room.sideHead - Theme.gapSmall; color: parent.ink }
        Heading { id: caption; width: parent.width; height: room.sideHead - 4; size: 34; centered: true }
    }

    Code.component: "Lobby_EnterRoomUI"

    Panel {
        objectName: "Common"
        width: room.settingsWidth
        anchors { top: parent.top; bottom: actions.top; bottomMargin: Theme.gap }
        spacing: 12

        Touchable {
            id: map
            property bool changeable: false

            objectName: "Map_BG"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumHeight: 460

            Rectangle { anchors.fill: parent; color: Theme.well }
            Picture { objectName: "mapImage"; anchors.fill: parent; crops: true }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 120
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: Theme.faded(Theme.backdrop, 0.92) }
                }
            }
            Heading { objectName: "mapNameText"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 20; rightMargin: 84 } height: 72; size: 52 }
            Icon { visible: map.changeable; anchors { right: parent.right; bottom: parent.bottom; margins: 18 } icon: "swap"; color: Theme.accent }
            Rectangle { anchors.fill: parent; color: "transparent"; border { width: Theme.stroke; color: map.changeable && map.hovered ? Theme.accent : Theme.line } }
        }
        Label {
            objectName: "missionText"
            Layout.preferredHeight: 76
            size: Theme.smallSize
            color: Theme.muted
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
        }
        RowLayout {
            objectName: "normalChannelPanel"
            Layout.fillHeight: false

            Dropdown { objectName: "normalModeObj"; options: [1866, 1867, 1868, 1872, 3324]; Layout.fillWidth: true }
            Heading { objectName: "PracticeModeObj"; visible: false; textId: 1869; color: Theme.accent; Layout.fillWidth: true }
        }
        RowLayout {
            objectName: "clanChannelPanel"
            visible: false
            spacing: Theme.gap
            Layout.fillHeight: false

            Dropdown {
                objectName: "uiClanGameType"
                Code.widget: "DropdownEx"
                options: ['{"index": 1870, "extraValue": 2}', '{"index": 6867, "extraValue": 5}', '{"index": 6868, "extraValue": 12}']
                implicitWidth: 1
                Layout.fillWidth: true
            }
            Dropdown {
                objectName: "uiClanModeCondition"
                Code.widget: "DropdownEx"
                options: [5, 6, 7, 8, 9, 10].map(rounds => JSON.stringify({ index: 6861, args: [rounds], extraValue: rounds }))
                implicitWidth: 1
                Layout.fillWidth: true
            }
        }
        Item {
            objectName: "gameModeOption"
            implicitHeight: Theme.touch
            Layout.fillWidth: true

            ModePanel { mode: 0; goals: ["5", "10", "15", "20", "25", "30"]; unitId: 6860 }
            ModePanel { mode: 1; goals: ["5", "6", "7", "8", "9", "10"]; unitId: 6861 }
            ModePanel { mode: 2 }
            ModePanel { mode: 7; goals: ["5", "10", "15", "20", "25", "∞"]; unitId: 6860 }
            ModePanel { mode: 9; goals: ["100", "150", "200"]; unitId: 6862 }
            ModePanel { mode: 14; goals: ["5", "6", "7", "8", "9", "10"]; unitId: 6861 }
            ModePanel { mode: 30; goals: ["100", "150", "200"]; unitId: 6862 }
            Label { objectName: "PracticeGameModeObj"; visible: false; anchors.fill: parent; textId: 6869; wrapMode: Text.Wrap; fontSizeMode: Text.Fit }
        }
        OptionPair { objectName: "autoFireOption"; textId: 6870 }
        OptionPair { objectName: "intrudeOption"; textId: 6871 }
    }

    Item {
        anchors { fill: parent; leftMargin: room.settingsWidth + Theme.padding; bottomMargin: actions.height + Theme.gap }

        Heading { visible: !teams.visible; width: parent.width; height: room.sideHead; textId: 6872; size: Theme.captionSize; color: Theme.muted }
        Row {
            id: teams
            objectName: "teamBG"
            visible: false
            width: parent.width
            height: slots.y + slots.height
            spacing: Theme.gap

            SideHead { textId: 6873; ink: Theme.redTeam }
            SideHead { textId: 6874; ink: Theme.blueTeam }
        }
        Grid {
            id: slots
            objectName: "slotList"
            y: room.sideHead
            width: parent.width
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: 7

            Repeater {
                model: 16

                Touchable {
                    id: position
                    required property int index

                    objectName: "position" + index
                    Code.component: "SlotOption"
                    width: (slots.width - Theme.gap) / 2
                    height: Theme.touch

                    Rectangle { anchors.fill: parent; color: Theme.faded(position.hovered ? Theme.hover : Theme.panel, 0.7); border { width: Theme.stroke; color: Theme.edge } }
                    // Says the position is free only while no member's widget stands in it.
                    Label {
                        visible: !cover.visible && !Array.from(position.children).some(child => child.objectName.startsWith("playerSlotObj") && child.visible)
                        anchors.fill: parent
                        textId: 6875
                        centered: true
                        size: Theme.smallSize
                        color: Theme.faint
                    }
                    Rectangle {
                        id: cover
                        objectName: "SlotOff"
                        anchors.fill: parent
                        color: Theme.faded(Theme.well, 0.8)

                        Icon { anchors.centerIn: parent; icon: "lock"; size: 32; color: Theme.line }
                    }
                }
            }
        }
    }

    // The corner to their left belongs to the top bar's chat box.
    RowLayout {
        id: actions
        anchors { right: parent.right; bottom: parent.bottom }
        height: Theme.touch
        spacing: Theme.gap

        IconButton { objectName: "teamChangeButton"; visible: false; icon: "swap" }
        Button { objectName: "kickButton"; icon: "user_remove"; textId: 6876; implicitWidth: 200 }
        Row {
            objectName: "commonActions"
            spacing: Theme.gap

            Button { objectName: "inviteButton"; icon: "user_add"; textId: 6877; implicitWidth: 220 }
            Button { objectName: "roomInventoryButton"; icon: "inventory"; textId: 6852; implicitWidth: 250 }
        }
        PrimaryButton {
            property bool joins: false

            objectName: "startButton"
            icon: "play"
            textId: joins ? 6879 : 6878
            implicitWidth: 380
        }
        PrimaryButton { objectName: "readyButton"; visible: false; icon: "check"; textId: 6850; implicitWidth: 380 }
        Button { objectName: "readyCancelButton"; visible: false; textId: 6880; selected: true; implicitWidth: 380 }
    }

    Prototype { RoomMember { objectName: "playerSlotObj" } }
}
