import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    // A number, which code writes, beside its caption.
    component Figure: Heading {
        id: figure

        property alias captionId: caption.textId

        width: (parent.width - Theme.gapSmall) / 2
        height: 72
        horizontalAlignment: Text.AlignRight
        rightPadding: Theme.padding
        leftPadding: width * 0.55

        Rectangle { z: -1; anchors.fill: parent; color: Theme.faded(Theme.raised, 0.7) }
        Note { id: caption; x: Theme.padding; width: figure.width * 0.5; height: parent.height }
    }
    component Figures: Grid { anchors { left: parent.left; right: parent.right } columns: 2; spacing: Theme.gapSmall }
    component Weapon: Label { bold: true; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    component Slot: Note { Layout.fillWidth: true; Layout.preferredWidth: 1 }

    Code.component: "Popup_UserProfileUI"
    titleName: "userProfileNick"
    frameWidth: 1640

    RowLayout {
        spacing: Theme.margin

        Rectangle {
            implicitWidth: 480
            Layout.fillHeight: true
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.well }
                GradientStop { position: 1; color: Theme.hover }
            }
            ModelView { objectName: "rawImage"; anchors { fill: parent; bottomMargin: 64 } }
            Heading { objectName: "userCharacterText"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 72; centered: true }
        }
        ColumnLayout {
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap
                Picture { objectName: "userClassImage"; implicitWidth: 80; implicitHeight: 80 }
                ColumnLayout {
                    spacing: 0
                    Label { objectName: "userNickText"; size: Theme.headingSize; bold: true }
                    Label { objectName: "userClanText"; color: Theme.good }
                }
                Picture { objectName: "userTitleImage"; implicitWidth: 280; implicitHeight: 72 }
                Picture { objectName: "userEmblemImage"; implicitWidth: 80; implicitHeight: 80 }
                Picture { objectName: "countryImage"; implicitWidth: 72; implicitHeight: 48 }
            }
            ToggleGroup {
                objectName: "tabs"
                TabToggle { objectName: "Intergration"; textId: 7430; checked: true }
                TabToggle { objectName: "Weapon"; textId: 7431 }
                TabToggle { objectName: "Equipment"; textId: 7432 }
                TabToggle { objectName: "Clan"; textId: 1500 }
            }
            Item {
                objectName: "InfoBox"
                implicitHeight: 392
                Layout.fillWidth: true

                Figures {
                    objectName: "userIntergration"
                    Repeater {
                        model: [7440, 7441, 7442, 7443, 7444, 7445, 7446, 7447, 7448, 7449]
                        Figure { objectName: "summary" + index; captionId: modelData }
                    }
                }
                Item {
                    objectName: "weaponBox"
                    visible: false
                    anchors.fill: parent
                    Item {
                        width: parent.width
                        height: 44
                        Cells { Item { implicitWidth: 56 } Slot { textId: 7433 } Slot { textId: 7434 } Slot { textId: 7435 } }
                    }
                    Column {
                        objectName: "weaponSlotText"
                        y: 48
                        width: parent.width
                        spacing: Theme.gapSmall
                        Repeater {
                            model: ["A", "B", "C", "D"]
                            Rectangle {
                                objectName: "loadout" + modelData
                                width: parent ? parent.width : 0
                                height: 80
                                color: Theme.faded(Theme.raised, 0.7)
                                Cells {
                                    Heading { text: modelData; color: Theme.accent; Layout.preferredWidth: 56 }
                                    Weapon { objectName: "mainWeaponText" }
                                    Weapon { objectName: "subWeaponText" }
                                    Weapon { objectName: "meleeWeaponText" }
                                }
                            }
                        }
                    }
                }
                Item {
                    objectName: "equipmentBox"
                    visible: false
                    anchors.fill: parent
                    ScrollGrid { objectName: "equipment"; contentName: "equipItemContent"; anchors { fill: parent; bottomMargin: 40 } minimumCellWidth: 440; spacing: Theme.gapSmall; emptyTextId: 7436; emptyIcon: "helmet" }
                    Label { objectName: "equipItemName"; anchors.bottom: parent.bottom; width: parent.width; height: 40 }
                }
                Figures {
                    objectName: "userClanInformation"
                    visible: false
                    Repeater {
                        model: [7450, 7440, 7448, 7441, 7442, 7444, 7446, 7449]
                        Figure { objectName: "clanNumber" + index; captionId: modelData }
                    }
                }
            }
            RowLayout {
                spacing: Theme.gap
                Layout.minimumHeight: Theme.touch
                Note { objectName: "userProfileMemo"; Layout.fillWidth: true }
                Button { objectName: "clan_invite_button"; icon: "clan"; textId: 7437; implicitWidth: 340 }
                Button { objectName: "ChangeCountryButton"; icon: "flag"; textId: 3310; implicitWidth: 380 }
                PrimaryButton { objectName: "friend_invite_button"; icon: "user_add"; textId: 7438; implicitWidth: 360 }
            }
        }
    }
    Prototype {
        Rectangle {
            objectName: "equipItemObj"
            Code.component: "EquipItemObj"
            width: parent && parent.cellWidth !== undefined ? parent.cellWidth : 0
            height: 72
            color: Theme.faded(Theme.raised, 0.7)
            Cells {
                Icon { icon: "helmet"; size: 36; color: Theme.muted }
                Label { objectName: "itemName"; bold: true; Layout.fillWidth: true }
            }
        }
    }
}
