import QtQuick
import QtQuick.Layouts
import Engine
import Kit
import "../Chat"

Overlay {
    id: hud

    property bool onPhone: true

    component CornerButton: IconButton { fill: Theme.glass; edge: "transparent" }
    component ToggleMark: Picture { anchors.fill: parent; sprite: "Images/Ingame/Ingame_Dial"; color: Theme.accent }
    component Banner: Rectangle {
        property alias textId: caption.textId
        property color tint

        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.faded(tint, 0) }
            GradientStop { position: 0.25; color: Theme.faded(tint, 0.9) }
            GradientStop { position: 0.75; color: Theme.faded(tint, 0.9) }
            GradientStop { position: 1; color: Theme.faded(tint, 0) }
        }

        Heading { id: caption; anchors { fill: parent; topMargin: 6; leftMargin: 200; rightMargin: 200 } size: 76; centered: true; color: "white" }
    }

    Code.component: "InGameUI"
    Code.fields: ({
        SettingButtons: ["shotBtn", "reloadBtn", "sitBtn", "jumpBtn", "zoomBtn", "interactionBtn", "weaponSetObj", "walkBtn", "reverseBtn", "joystickUI", "weaponTabs"],
        SelectedButtons: ["sitMark", "walkMark"],
        phoneOnly: ["thumbButtons", "cornerButtons"]
    })

    // Over the world, under every widget.
    Scopes { objectName: "ScopeUIs"; scopeMode: options.scopeMode }
    Rectangle {
        objectName: "deathFilterUI"
        anchors.fill: parent
        color: "#66200A0C"

        // The set popup lies over the hint, which would show through its edge.
        Label { visible: !weaponPanel.choosingSet; anchors.horizontalCenter: parent.horizontalCenter; y: 816; textId: 7112; outlined: true }
    }

    Crosshair { objectName: "aimUI" }
    // Over the crosshair, which would show a blinded player where the enemy is.
    Rectangle { objectName: "flashUI"; anchors.fill: parent; color: "white" }
    Item {
        objectName: "attackedTr"
        anchors.centerIn: parent

        Repeater {
            model: 8

            Item {
                objectName: "marker" + index
                visible: false

                Item { rotation: index * 45; Picture { x: -100; y: -270; width: 200; height: 64; sprite: "Images/Ingame/Ingame_Hit" } }
            }
        }
    }
    Picture {
        id: killMark
        objectName: "killMarkUI"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 664
        width: 240
        height: 120

        Heading {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom }
            textId: ({ Kill_Head: 7113, Kill_Doublekill: 7114, Kill_Multikill: 7115, Kill_Corvane: 7116 })[killMark.sprite.split("/").pop()] ?? 0
            outlined: true
            color: "white"
        }
    }

    // The top edge.
    Rectangle {
        x: Theme.padding
        y: Theme.gap
        width: 360
        height: 102
        color: Theme.glass

        // The title's plate carries words of its own, so it has a line of its own under the nickname.
        Picture { objectName: "uiTitle"; x: 64; y: 56; width: 288; height: 39 }
        Picture { objectName: "uiEmblem"; x: 6; y: 25; width: 52; height: 52 }
        Picture { objectName: "uiRank"; x: 72; y: 8; width: 40; height: 40 }
        Label { objectName: "uiNickName"; x: 122; width: 228; height: 56; size: 24; bold: true }
        // Beside the plate, as the chat button stands right under it.
        Rectangle {
            visible: latency.text !== ""
            x: parent.width + Theme.gapSmall
            width: 96
            height: 28
            color: Theme.glass

            Icon { x: 6; y: 5; icon: "signal"; size: 18; color: Theme.muted }
            Label { id: latency; objectName: "uiLatency"; x: 30; width: 62; height: parent.height; size: 17; bold: true }
        }
        Label { objectName: "fps"; visible: false; x: parent.width + Theme.gapSmall; y: 32; size: 18; outlined: true }
    }
    CompactScore { objectName: "miniScoreUI"; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.gap }
    Row {
        objectName: "cornerButtons"
        anchors { right: parent.right; rightMargin: Theme.padding }
        y: Theme.gap
        spacing: Theme.gapSmall

        CornerButton { objectName: "scoreButton"; icon: "trophy" }
        CornerButton { objectName: "optionButton"; icon: "settings" }
        CornerButton { objectName: "escapeButton"; icon: "exit"; Code.components: ({ ButtonInput: { Key: "Escape" } }) }
    }
    // The round's banner has the top to itself while it shows: the feed's rows would run under its words.
    KillFeed {
        objectName: "killLogUI"
        anchors { right: parent.right; rightMargin: Theme.padding }
        y: hud.onPhone || hud.width < 1700 ? 124 : Theme.gap
        opacity: winTeam.visible ? 0 : 1
    }
    Item { objectName: "noticeTr"; anchors.horizontalCenter: parent.horizontalCenter; y: 320; width: 820; height: 72 }
    Item {
        id: winTeam
        objectName: "WinTeamTr"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 136
        width: 1200
        height: 104

        Banner { objectName: "blueWon"; textId: 7117; tint: "#2560B8" }
        Banner { objectName: "redWon"; textId: 7118; tint: "#B0343A" }
    }

    // The bottom edge and the thumbs.
    HealthPlate { objectName: "hpUI"; anchors { left: parent.left; bottom: parent.bottom; margins: Theme.padding } }
    ButtonFrame {
        // With a keyboard the stick would only be in the way.
        opacity: hud.onPhone ? 1 : 0

        ButtonSpot {
            objectName: "joystickUI"
            kind: "Move"
            Code.component: "JoyStickUI"

            Picture {
                objectName: "background"
                Code.components: ({ ButtonInput: { Key: "Joystick" } })
                anchors.fill: parent
                sprite: "Images/Ingame/Ingame_Stick"

                Picture {
                    objectName: "pointer"
                    Code.components: ({ ButtonInput: { DirectEvent: true } })
                    anchors.centerIn: parent
                    width: 116
                    height: 116
                    sprite: "Images/Ingame/Ingame_Knob"
                }
            }
        }
    }
    ButtonFrame {
        objectName: "thumbButtons"
        anchored: true

        TouchButton { objectName: "shotBtn"; kind: "Shot"; key: "Fire"; Picture { objectName: "fireUI"; anchors.centerIn: parent; width: 116; height: 116; sprite: "Images/Ingame/Ingame_Fire" } }
        TouchButton { objectName: "reloadBtn"; kind: "Reload"; key: "Reload"; icon: "reload" }
        TouchButton { objectName: "sitBtn"; kind: "Sit"; key: "Sit"; icon: "crouch"; ToggleMark { objectName: "sitMark" } }
        TouchButton { objectName: "jumpBtn"; kind: "Jump"; key: "Jump"; icon: "jump" }
        TouchButton { objectName: "zoomBtn"; kind: "Zoom"; key: "Scope"; icon: "scope" }
        TouchButton { objectName: "interactionBtn"; kind: "Interaction"; key: "Interaction"; icon: "hand" }
        TouchButton { objectName: "walkBtn"; kind: "Walk"; key: "Walk"; icon: "walk"; ToggleMark { objectName: "walkMark" } }
        TouchButton { objectName: "reverseBtn"; kind: "Reverse"; key: "Reverse"; icon: "turn_around" }
    }
    Touchable {
        objectName: "pickupBtn"
        Code.components: ({ ButtonInput: { Key: "PickUp" } })
        anchors { centerIn: parent; verticalCenterOffset: 110 }
        width: 280
        height: Theme.touch

        Rectangle {
            anchors { fill: parent; topMargin: 14; bottomMargin: 14 }
            color: Theme.glass

            Cells {
                KeyCap { visible: !hud.onPhone; text: "F" }
                Icon { visible: hud.onPhone; icon: "rifle" }
                Label { textId: 7119; size: 24; bold: true; Layout.fillWidth: true }
            }
        }
    }
    // The event mode's panel (GrenadePanel), made in that mode only.
    Item { objectName: "grenadeModeUI"; Code.component: "GrenadeModeUI"; anchors.fill: parent }

    QuickVoice { objectName: "textToSpeechUI"; onPhone: hud.onPhone }

    // What opens over the fight.
    Item {
        objectName: "scoreUI"
        Code.component: "ScoreUI"
        anchors.horizontalCenter: parent.horizontalCenter
        // Below the buttons down the left edge, which a 4:3 screen puts under the board's corner.
        y: 324
        width: table.width
        height: table.height

        Item { objectName: "blocker"; anchors.fill: parent; Code.blocksPointer: true }
        ScoreTable { id: table; objectName: "scoreTable" }
        Item {
            visible: hud.onPhone
            anchors { right: parent.right; bottom: parent.top; bottomMargin: Theme.gapSmall }
            width: Theme.touch
            height: Theme.touch

            CornerButton { objectName: "closeButton"; icon: "close" }
        }
    }
    WeaponPanel { id: weaponPanel; objectName: "weaponInfoUI"; onPhone: hud.onPhone }
    CornerButton { id: chatting; objectName: "chattingButton"; visible: false; x: Theme.padding; y: 128; icon: "chat" }
    // Beside the button rather than on it, and shown with it.
    KeyCap {
        visible: chatting.visible && !hud.onPhone; text: "T"
        anchors { left: chatting.right; leftMargin: 12; verticalCenter: chatting.verticalCenter }
    }
    Item { objectName: "chattingWindowObj"; visible: false; anchors.fill: parent; BattleChat { x: 128; y: 268 } }
    // Over the score board, which the round's end opens as the mission's result comes in.
    MissionDisplay { objectName: "missionUI"; onPhone: hud.onPhone }
    BloomTuning { objectName: "Group"; x: Theme.padding; y: 240 }
    // The option panel and the question before leaving, each made when first shown (BattleOptions and
    // BattleExitPopup), the question over the panel.
    Item {
        id: options
        objectName: "optionUI"
        // The sniper scope's reticle, as chosen among the options.
        property int scopeMode: 0

        Code.component: "OptionUI"
        anchors.fill: parent

        Item { objectName: "panelHolder"; anchors.fill: parent }
        Item { objectName: "exitPopupHolder"; anchors.fill: parent }
    }
}
