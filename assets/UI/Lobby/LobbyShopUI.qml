import QtQuick
import QtQuick.Layouts
import Engine
import Kit
import "../Shop"

Page {
    // Where the character is shown, it stands to the right of this share of the page.
    readonly property real besideModel: 0.71
    // Opening fills the characters' tab at once, one cell for each character that the shop offers (nine).
    Code.cellsAhead: ["UI/Shop/CharacterItemObj"]
    Code.cellsAheadCount: 9

    component Sheet: Panel { anchors { top: parent.top; bottom: parent.bottom } width: parent.width; padding: Theme.gap }
    component Offers: ScrollGrid { objectName: "itemViewTr"; emptyTextId: 7310; minimumCellWidth: 290; Layout.fillWidth: true; Layout.fillHeight: true }
    component Filters: Row {
        id: filters
        property var textIds: []
        property int tabWidth: 280
        objectName: "filterObjs"
        Repeater { model: filters.textIds.length; TabButton { objectName: "filter" + index; textId: filters.textIds[index]; width: filters.tabWidth } }
    }

    Code.component: "LobbyShopUI"
    Code.fields: ({ TapTxt: ["TapTxt0", "TapTxt1", "TapTxt2", "TapTxt3", "TapTxt4"] })
    backdrop: false
    header: Row {
        objectName: "Taps"
        spacing: Theme.gapSmall

        Repeater {
            model: [["capsuleTab", "capsule", 1108], ["characterTab", "user", 31], ["weaponTab", "rifle", 7300], ["itemTab", "box", 7301], ["moneyTab", "gem", 1180]]
            Button {
                objectName: modelData[0]
                icon: modelData[1]
                textId: modelData[2]
                captionName: "TapTxt" + index
                width: 255
                fill: selected ? Theme.text : Theme.panel
                edge: selected ? Theme.text : Theme.line
                ink: selected ? Theme.backdrop : Theme.text
            }
        }
    }

    Item {
        objectName: "Modules"
        anchors.fill: parent

        Item {
            id: capsules

            property bool isCash: false

            objectName: "CapsuleShop"
            Code.component: "CapsuleShopUI"
            anchors.fill: parent

            Sheet {
                width: parent.width * 0.55
                ScrollGrid { objectName: "listViewTr"; columns: 2; Layout.fillWidth: true; Layout.preferredHeight: 132 }
                Divider {}
                Offers {}
            }
            Column {
                anchors { right: parent.right; top: parent.top }
                spacing: Theme.gap

                CurrencyChip { visible: capsules.isCash; width: 270; icon: "ticket"; tint: "#62C8FF"; textName: "uiCashCoin" }
                CurrencyChip { visible: !capsules.isCash; width: 270; icon: "ticket"; textName: "uiSPCoin" }
                Button { objectName: "couponButton"; width: 270; textId: 7324 }
                Button { objectName: "oddsButton"; width: 270; icon: "chart"; textId: 7325 }
            }
            Column {
                anchors { right: parent.right; bottom: parent.bottom }
                spacing: Theme.gap

                Button { objectName: "shakeButton"; width: 270; textId: 7323 }
                PrimaryButton { objectName: "drawButton"; width: 270; height: 112; textId: 7322 }
            }
            Touchable {
                objectName: "resultPopUp"
                visible: false
                anchors { fill: parent; margins: -1000 }

                Rectangle { anchors.fill: parent; color: Theme.faded(Theme.well, 0.94) }
                Glory { anchors.centerIn: prize; width: 900; height: 900 }
                Heading { anchors { horizontalCenter: prize.horizontalCenter; bottom: prize.top; bottomMargin: 60 } size: 84; color: Theme.accent; textId: 7326 }
                Picture { id: prize; objectName: "resultWeaponImg"; anchors { centerIn: parent; verticalCenterOffset: -120 } width: 680; height: 420; keepsAspect: true }
                Heading { id: prizeName; objectName: "resultWeaponTxt"; anchors { horizontalCenter: prize.horizontalCenter; top: prize.bottom; topMargin: 40 } size: Theme.titleSize }
                Note { anchors { horizontalCenter: prize.horizontalCenter; top: prizeName.bottom; topMargin: 60 } textId: 7327 }
            }
        }

        Item {
            objectName: "CharacterShop"
            Code.component: "CharacterShopUI"
            anchors.fill: parent

            Sheet {
                width: parent.width * besideModel
                RowLayout {
                    Layout.fillHeight: false
                    spacing: 0
                    ScrollList {
                        objectName: "filterViewTr"
                        contentName: "filterObjs"
                        horizontal: true
                        spacing: 0
                        Layout.fillWidth: true
                        Layout.preferredHeight: Theme.touch
                        Repeater { model: 8; TabButton { objectName: "filter" + index; width: 240 } }
                    }
                    IconButton { objectName: "nextFilterButton"; icon: "chevron_right" }
                }
                Offers {}
                RowLayout {
                    Layout.fillHeight: false
                    spacing: Theme.gap
                    CurrencyChip { textName: "uiSPPrice" }
                    CurrencyChip { icon: "gem"; tint: "#62C8FF"; textName: "uiCashPrice" }
                    CurrencyChip { icon: "clan"; tint: Theme.good; text: "0"; implicitWidth: 160 }
                    Spacer {}
                    IconButton { objectName: "statsButton"; icon: "chart" }
                    IconButton { objectName: "resetButton"; icon: "refresh" }
                    PrimaryButton { objectName: "buyAllButton"; textId: 7314 }
                }
            }
            Panel {
                objectName: "equipStats"
                anchors { right: parent.right; bottom: parent.bottom }
                width: 490
                Fact { objectName: "speedRow"; textId: 7320; valueName: "uiSpeed" }
                Fact { objectName: "pointRow"; textId: 7321; valueName: "uiPoint" }
                Fact { objectName: "headRow"; textId: 105; valueName: "uiHeadshot" }
                Fact { objectName: "upperRow"; textId: 103; valueName: "uiUpperBody" }
                Fact { objectName: "lowerRow"; textId: 104; valueName: "uiLowerBody" }
            }
        }

        Sheet {
            objectName: "WeaponShop"
            Code.component: "WeaponShopUI"
            width: parent.width * besideModel
            Filters { textIds: [7302, 7303, 7304, 7305, 7306, 7307]; tabWidth: 210 }
            Offers {}
        }

        Sheet {
            objectName: "ItemShop"
            Code.component: "ItemShopUI"
            Filters { textIds: [7301, 7308] }
            Offers { minimumCellWidth: 330 }
        }

        Sheet {
            objectName: "CashShop"
            Code.component: "CashShopUI"
            Row {
                objectName: "filterObjs"
                TabButton { objectName: "packageFilter"; textId: 7308; width: 340 }
                TabButton { objectName: "coinFilter"; textId: 7309; width: 340 }
                TabButton { objectName: "spFilter"; text: "SP"; width: 340 }
            }
            Offers { minimumCellWidth: 330 }
        }
    }
}
