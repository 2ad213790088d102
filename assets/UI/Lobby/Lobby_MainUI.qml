import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// The hangar and the character are the 3D view behind this page; the menus around them belong to the top bar.
Overlay {
    Code.components: ({ Lobby_MainUI: {}, RawImageControl: {} })

    Overlay {
        objectName: "home"

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.faded(Theme.well, 0.82) }
                GradientStop { position: 0.32; color: Theme.faded(Theme.well, 0) }
                GradientStop { position: 0.68; color: Theme.faded(Theme.well, 0) }
                GradientStop { position: 1; color: Theme.faded(Theme.well, 0.72) }
            }
        }
        Stage {
            Rectangle {
                width: parent.width
                height: Theme.topBar + Theme.margin
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.faded(Theme.well, 0.92) }
                    GradientStop { position: 0.6; color: Theme.faded(Theme.well, 0.6) }
                    GradientStop { position: 1; color: Theme.faded(Theme.well, 0) }
                }
            }
            Row {
                x: Theme.margin - 20
                y: 12
                spacing: Theme.gapSmall

                IconButton { objectName: "quitButton"; icon: "power"; flat: true; ink: Theme.muted }
                Button { objectName: "serverBox"; Code.component: "ServerBox"; captionName: "ServerText"; icon: "server"; size: 34; fill: Theme.glass; implicitWidth: 240 }
                Button { objectName: "channelBox"; Code.component: "ChannelBox"; captionName: "ChannelText"; icon: "signal"; size: 34; fill: Theme.glass; implicitWidth: 250 }
            }

            Item {
                x: Theme.margin
                y: Theme.topBar + Theme.gap
                width: 580
                height: 288

                Plate { anchors.fill: parent; color: Theme.faded(Theme.backdrop, 0.92); edge: Theme.line; cut: 22 }
                Touchable {
                    id: profile
                    objectName: "myProfileButton"
                    width: parent.width - Theme.touch
                    height: 184

                    Picture { objectName: "Rank"; x: 20; y: 28; width: 128; height: 128 }
                    Label { objectName: "PlayerName"; x: 160; y: 20; width: 330; height: 52; size: 42; bold: true; opacity: profile.pressed ? 0.6 : 1 }
                    Label { objectName: "rankName"; x: 160; y: 72; width: 330; height: 36; size: 26; color: Theme.accent }
                }
                IconButton { objectName: "myInfoButton"; anchors.right: parent.right; y: 6; icon: "info"; flat: true; ink: Theme.muted }
                Item {
                    objectName: "ExpUI"
                    Code.component: "ExperienceUI"
                    x: 160
                    y: 122
                    width: 400
                    height: 50

                    Swatch { objectName: "BackGround"; width: 400; height: 10; color: Theme.line }
                    Swatch { objectName: "ImageExp"; width: 400; height: 10; color: Theme.accent; fill: Picture.FromLeft }
                    Note { y: 16; textId: 6700; size: 22 }
                    Note { objectName: "TextExp"; x: 100; y: 16; width: 300; size: 22; horizontalAlignment: Text.AlignRight }
                }
                Rectangle { x: 20; y: 186; width: parent.width - 40; height: Theme.stroke; color: Theme.edge }
                Touchable {
                    objectName: "emblemPicture"
                    x: 40; y: 194; width: Theme.touch; height: Theme.touch
                    Picture { objectName: "Emblem"; anchors { fill: parent; margins: 8 } }
                }
                Touchable {
                    objectName: "titlePicture"
                    x: 156; y: 194; width: 330; height: Theme.touch
                    Picture { objectName: "Title"; anchors.fill: parent }
                }
                IconButton { objectName: "emblemButton"; anchors.right: parent.right; y: 194; icon: "edit"; flat: true; ink: Theme.muted }
            }

            Item {
                objectName: "eventList"
                Code.component: "Lobby_EventList"
                Code.fields: ({
                    widthSize: 520,
                    movingSpeed: 1200,
                    eventAmount: 3,
                    eventCollection: [
                        { eventImage: "Images/Banner/Banner_BattlePass", eventName: 2, titleId: 7540, captionId: 7541 },
                        { eventImage: "Images/Banner/Banner_Sale", eventName: 2, titleId: 7542, captionId: 7543 },
                        { eventImage: "Images/Banner/Banner_Survey", eventName: 1, titleId: 7544, captionId: 7545 }
                    ]
                })
                anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: 262 }
                width: 520
                height: 220 + Theme.touch

                Item { objectName: "mask_ImagePosition"; width: 520; height: 220; clip: true }
                Rectangle {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
                    width: 3 * 56 + Theme.gap
                    height: 48
                    radius: 24
                    color: Theme.glass
                }
                Row { objectName: "grid_ButtonPosition"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
            }
            Column {
                anchors { right: parent.right; rightMargin: Theme.margin; bottom: parent.bottom; bottomMargin: 340 }
                width: 520

                Note { textId: 6701; capitals: true; width: parent.width; horizontalAlignment: Text.AlignRight; font.letterSpacing: 4; color: Theme.text; outlined: true }
                Heading { objectName: "characterNameText"; width: parent.width; size: 104; horizontalAlignment: Text.AlignRight }
                Swatch { objectName: "Peak"; width: parent.width; height: 6; color: Theme.accent; fill: Picture.FromRight }
            }
            // Beside the top bar's button for the room list.
            Button {
                objectName: "makeRoomButton"
                anchors { right: parent.right; rightMargin: Theme.margin; bottom: parent.bottom; bottomMargin: 196 }
                width: 268
                height: 100
                icon: "plus"
                textId: 6702
            }
        }
    }
}
