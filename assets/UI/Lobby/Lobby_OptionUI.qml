import QtQuick
import QtQuick.Layouts
import Engine
import Kit
import "../InGame"

Page {
    Code.component: "Lobby_OptionUI"
    Code.fields: ({ MenusScroller: ["graphicsPage", "soundPage", "controlsPage", "accountPage"] })
    // The controls tab leads to the button editor.
    Code.popupsAhead: ["UI/Lobby/ButtonSettingUI"]
    titleId: 6711
    header: [
        Row {
            objectName: "MainTapMenu"
            spacing: 4

            TabButton { objectName: "graphicsTab"; icon: "display"; textId: 7900; implicitWidth: 270 }
            TabButton { objectName: "soundTab"; icon: "sound"; textId: 7901; implicitWidth: 270 }
            TabButton { objectName: "controlsTab"; icon: "controls"; textId: 7902; implicitWidth: 270 }
            TabButton { objectName: "accountTab"; icon: "user"; textId: 7903; implicitWidth: 270 }
        },
        Spacer {},
        Button { objectName: "ReButton"; icon: "refresh"; textId: 7904 }
    ]

    // One line of a page: a caption, and the option's controls in the right half.
    component Line: Rectangle {
        default property alias controls: controls.data
        property alias textId: caption.textId

        width: parent ? parent.width : 0
        height: 104
        color: Theme.faded(Theme.panel, 0.94)

        data: [
            Label { id: caption; x: Theme.gapLarge; width: controls.x - x - Theme.gap; height: parent.height; size: Theme.largeSize },
            RowLayout {
                id: controls
                anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
                width: 1000
                spacing: Theme.gap
            }
        ]
    }
    component OffOn: OptionChoice { choices: [6866, 6865] }
    // The way the player signed in, with the mark of its sign-in button.
    component Mark: Item {
        property alias text: name.text
        property alias icon: mark.icon

        implicitWidth: 220
        implicitHeight: Theme.touch

        Icon { id: mark; anchors.verticalCenter: parent.verticalCenter; color: Theme.good }
        Heading { id: name; x: 60; width: parent.width - x; height: parent.height; size: Theme.captionSize }
    }

    Item {
        objectName: "MainTap"
        anchors.fill: parent

        ScrollList {
            objectName: "graphicsPage"
            anchors.fill: parent

            Line { textId: 7905; OptionChoice { objectName: "TextureQullity"; choices: [7906, 7907, 7908, 7909] } }
            Line { textId: 7910; OffOn { objectName: "Texturefillter" } }
            Line { textId: 7911; OffOn { objectName: "ShdowEffect" } }
            Line { textId: 7912; OffOn { objectName: "BloomEffect" } }
            Line { textId: 7913; OffOn { objectName: "Killeffect" } }
            Line { textId: 7914; OffOn { objectName: "Vegetation" } }
            Line { textId: 7915; OffOn { objectName: "Optimization" } }
        }
        ScrollList {
            objectName: "soundPage"
            visible: false
            anchors.fill: parent

            Line { textId: 7916; OptionSliderBar { objectName: "gameSund" } }
            Line { textId: 7917; OptionSliderBar { objectName: "lobbySound" } }
            Line { textId: 7918; OptionSliderBar { objectName: "RadioSund" } }
        }
        ScrollList {
            objectName: "controlsPage"
            visible: false
            anchors.fill: parent

            Line { textId: 7938; Button { objectName: "buttonSettingButton"; icon: "edit"; textId: 7939; Layout.fillWidth: true } }
            Line { textId: 7120; OptionSliderBar { objectName: "CameraSensitivify" } }
            Line { textId: 7121; OptionSliderBar { objectName: "SniperSensitivify" } }
            Line { textId: 7122; OptionSliderBar { objectName: "GyroscopeSensitivify" } }
            Line { textId: 6870; OffOn { objectName: "AutoFire" } }
            Line { textId: 7127; OptionChoice { objectName: "SniperMode"; choices: [7128, 7129] } }
            Line { textId: 7130; OptionChoice { objectName: "MeleeMode"; choices: [7128, 7129] } }
            Line { textId: 7131; OptionChoice { objectName: "Sitting"; choices: [7133, 7134] } }
            Line { textId: 7132; OptionChoice { objectName: "SlowWalking"; choices: [7133, 7134] } }
            Line { textId: 7135; OptionChoice { objectName: "SniperScopeMode"; choices: [7136, 7137] } }
            Line { textId: 7123; OffOn { objectName: "Gyroscope" } }
            Line { textId: 7124; OptionChoice { objectName: "JoyStickMode"; choices: [7125, 7126] } }
        }
        ScrollList {
            objectName: "accountPage"
            visible: false
            anchors.fill: parent

            Line { textId: 7940; Dropdown { objectName: "Language"; Code.component: "OptionDropDown"; Layout.fillWidth: true } }
            Line {
                textId: 7941

                Mark { objectName: "Google"; icon: "mark_google"; text: "Google" }
                Mark { objectName: "Apple"; icon: "mark_apple"; text: "Apple" }
                Spacer {}
                Button { objectName: "Bfacebook"; visible: false; icon: "mark_facebook"; text: "Facebook"; selected: true; implicitWidth: 492 }
                Button { objectName: "facebookLinkButton"; icon: "link"; textId: 7942; implicitWidth: 492 }
            }
            Line { textId: 7943; Button { objectName: "inquireButton"; icon: "help"; textId: 2701; Layout.fillWidth: true } }
            Line {
                textId: 6623

                Button { objectName: "withdrawalButton"; icon: "trash"; textId: 6650; ink: Theme.warning; Layout.fillWidth: true }
                Button { objectName: "logOutButton"; icon: "exit"; textId: 1722; Layout.fillWidth: true }
            }
        }
    }
}
