import QtQuick
import QtQuick.Layouts
import Engine
import Kit
import "../Chat"

Overlay {
    id: bar

    property bool isOverPage: false
    property bool hasSocialPage: false

    // One of the main page's ways on.
    component Way: Touchable {
        id: way

        property alias icon: wayIcon.icon
        property alias textId: wayCaption.textId
        property alias captionName: wayCaption.objectName

        width: 440
        height: 96

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.faded(way.pressed ? Theme.accentWash : way.hovered ? Theme.hover : Theme.panel, 0.95) }
                GradientStop { position: 0.55; color: Theme.faded(Theme.panel, 0.7) }
                GradientStop { position: 1; color: Theme.faded(Theme.panel, 0) }
            }
        }
        Rectangle { width: way.hovered || way.pressed ? 10 : 4; height: parent.height; color: Theme.accent }
        Icon { id: wayIcon; x: 32; anchors.verticalCenter: parent.verticalCenter; size: 48; color: Theme.accent }
        Heading { id: wayCaption; size: 50; anchors { fill: parent; leftMargin: 108; rightMargin: Theme.gap; topMargin: 4 } }
    }

    // An icon over its caption.
    component Tile: Button {
        id: tile

        property alias picture: tileIcon.icon
        property alias captionId: tileCaption.textId

        captionName: ""
        width: 210
        height: 140

        Icon { id: tileIcon; anchors.horizontalCenter: parent.horizontalCenter; y: tile.height * 0.16; size: tile.height * 0.4; color: Theme.accent }
        Heading { id: tileCaption; x: 8; y: tile.height * 0.62; width: tile.width - 16; height: tile.height * 0.3; size: tile.height * 0.24; centered: true }
    }

    component Promotion: Tile { width: 124; height: 116; fill: Theme.faded(Theme.backdrop, 0.92) }
    component Mark: Badge { visible: false; anchors { right: parent.right; top: parent.top; margins: 12 } }

    // A balance that leads to the shop's offers.
    component Purse: Touchable {
        id: purse

        property alias icon: chip.icon
        property alias tint: chip.tint
        property alias textName: chip.textName

        width: 292
        height: Theme.touch

        CurrencyChip { id: chip; anchors.verticalCenter: parent.verticalCenter; width: 244 }
        Icon { x: 252; anchors.verticalCenter: parent.verticalCenter; icon: "plus"; size: 32; color: purse.pressed || purse.hovered ? Theme.text : chip.tint }
    }

    Code.component: "LobbyTopUI"

    Stage {
        Rectangle {
            visible: bar.isOverPage
            width: parent.width
            height: Theme.topBar
            color: Theme.faded(Theme.well, 0.92)

            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: Theme.stroke; color: Theme.faded(Theme.line, 0.7) }
        }
        Button {
            objectName: "exitBtn"
            captionName: "exitButtonText"
            visible: false
            x: Theme.margin
            y: 12
            icon: "back"
            textId: 22
        }
        Row {
            objectName: "propertyBox"
            anchors { right: parent.right; rightMargin: 348 }
            y: 12
            spacing: Theme.gap

            Purse { objectName: "goldButton"; icon: "coin"; tint: Theme.accent; textName: "uiGold" }
            Purse { objectName: "cashButton"; icon: "gem"; tint: "#62C8FF"; textName: "uiCash" }
            CurrencyChip { y: 14; width: 190; icon: "clan"; tint: Theme.good; textName: "uiClanCoin" }
        }

        Column {
            objectName: "bottomMenu"
            x: Theme.margin
            anchors { bottom: parent.bottom; bottomMargin: Theme.margin }
            spacing: 12

            Way { objectName: "inventoryButton"; icon: "rifle"; textId: 6703; captionName: "InventoryText" }
            Way { objectName: "shopButton"; icon: "shop"; textId: 6704; captionName: "ShopText" }
            Way {
                objectName: "eventButton"
                captionName: "EventButtonText"
                icon: "calendar"
                textId: 6705
                Badge { objectName: "attendanceNoticeObj"; visible: false; x: 68; y: 14 }
                Badge { objectName: "missionNoticeObj"; visible: false; x: 68; y: 62; color: Theme.good }
            }
            Way { objectName: "battlePassButton"; icon: "ticket"; textId: 6706 }
            Way { objectName: "clanButton"; icon: "clan"; textId: 1500 }
        }
        Item {
            objectName: "buttomRightMenu"
            anchors { fill: parent; margins: Theme.margin; topMargin: Theme.topBar + Theme.gap }

            Row {
                anchors.right: parent.right
                spacing: Theme.gap

                Promotion { objectName: "discountButton"; picture: "bolt"; captionId: 6712 }
                Promotion { objectName: "eventAttendanceButton"; picture: "gift"; captionId: 6713 }
                Promotion { objectName: "NoticepopupButton"; picture: "notice"; captionId: 18 }
                Item {
                    visible: bar.hasSocialPage
                    width: 124
                    height: 116
                    Promotion { objectName: "FaceBookpopupButton"; picture: "globe"; captionId: 6714 }
                }
            }
            // The main page's button for making a room stands to its right.
            Button {
                objectName: "roomListButton"
                anchors { left: quickMatch.left; bottom: quickMatch.top; bottomMargin: Theme.gap }
                width: 268
                height: 100
                icon: "search"
                textId: 6715
            }
            PrimaryButton {
                id: quickMatch
                objectName: "quickMatchButton"
                anchors { right: parent.right; bottom: parent.bottom }
                width: 552
                height: 140
                size: 76
                icon: "crosshair"
                textId: 6716
            }
            Icon { objectName: "quickMatchLock"; visible: false; icon: "lock"; anchors { right: quickMatch.right; top: quickMatch.top; margins: Theme.gap } }
        }

        LobbyChat { objectName: "chattingObj" }

        Item { objectName: "noticePoint"; x: (parent.width - width) / 2 + 88; y: Theme.topBar - 8; width: 820; height: 72 }
        Touchable {
            id: invitation
            objectName: "invitePopupUI"
            visible: false
            anchors { right: parent.right; rightMargin: Theme.margin }
            y: 276
            width: 552
            height: 128

            Plate { anchors.fill: parent; color: invitation.pressed ? Theme.well : Theme.panel; edge: Theme.accent; cut: Theme.cut }
            Icon { x: 24; y: 28; size: 60; icon: "user_add"; color: Theme.accent }
            Label { objectName: "inviteHostName"; x: 108; y: 14; width: 420; height: 46; size: Theme.largeSize; bold: true }
            Note { x: 108; y: 60; width: 420; textId: 6717 }
            ProgressBar { objectName: "inviteTimeGauge"; x: 24; y: 106; width: 504; height: 8 }
        }

        Item {
            objectName: "menu"
            anchors.fill: parent
            Code.components: ({ Animator: { controller: "Animation/LobbyMenu" } })

            Touchable {
                objectName: "menuShade"
                visible: false
                anchors.fill: parent
                Rectangle { anchors.fill: parent; color: Theme.faded(Theme.well, 0.6) }
            }
            Rectangle {
                objectName: "menuPanel"
                visible: false
                Code.blocksPointer: true
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: tiles.width + 2 * Theme.margin
                color: Theme.backdrop

                Rectangle { width: Theme.stroke; height: parent.height; color: Theme.line }
                Heading { x: Theme.margin; y: 14; width: 150; height: Theme.touch; textId: 6718; size: 56 }
                Grid {
                    id: tiles
                    x: Theme.margin
                    y: Theme.topBar + Theme.gapLarge
                    columns: 2
                    spacing: Theme.gap

                    Tile { objectName: "inventoryButton"; picture: "rifle"; captionId: 6703 }
                    Tile { objectName: "shopButton"; picture: "shop"; captionId: 6704 }
                    Tile { objectName: "eventButton"; picture: "calendar"; captionId: 6705 }
                    Tile { objectName: "battlePassButton"; picture: "ticket"; captionId: 6706 }
                    Tile { objectName: "clanButton"; picture: "clan"; captionId: 1500 }
                    Tile { objectName: "friendButton"; picture: "users"; captionId: 6707; Mark { objectName: "rightFriendAlarmObj" } }
                    Tile { objectName: "mailButton"; picture: "mail"; captionId: 6708; Mark { objectName: "mailBadge"; textName: "remainMailText" } }
                    Tile { objectName: "emblemButton"; picture: "medal"; captionId: 6709 }
                    Tile { objectName: "rankButton"; picture: "trophy"; captionId: 6710 }
                    Tile { objectName: "settingButton"; picture: "settings"; captionId: 6711 }
                }
            }
        }
        Row {
            anchors { right: parent.right; rightMargin: Theme.margin }
            y: 12
            spacing: Theme.gapSmall

            IconButton { objectName: "topFriendButton"; icon: "users"; flat: true; Mark { objectName: "topFriendAlarmObj" } }
            IconButton { objectName: "topSettingButton"; icon: "settings"; flat: true }
            IconButton { objectName: "menuButton"; icon: "menu"; Mark { objectName: "menuAlarm"; anchors.margins: 6 } }
        }
    }
}
