import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Page {
    component Slot: Card {
        id: slot
        property string icon
        property bool small: false
        Code.component: "LoadoutSlotButton"
        width: small ? (parent.width - 2 * Theme.gapSmall) / 3 : parent.width
        height: small ? 132 : (parent.height - 132 - 3 * Theme.gapSmall) / 3

        Icon { objectName: "emptyMark"; anchors.centerIn: picture; icon: slot.icon; size: slot.small ? 56 : 88; color: Theme.faint }
        Picture { id: picture; objectName: "picture"; anchors { fill: parent; margins: 10; bottomMargin: 40 } }
        Label { objectName: "label"; centered: true; bold: true; size: slot.small ? 18 : 23; height: 36; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 } }
        Icon { objectName: "lock"; visible: false; x: 8; y: 8; icon: "lock"; color: Theme.accent }
        Icon { objectName: "dontUse"; visible: false; x: 8; y: 8; icon: "ban"; color: Theme.warning }
    }
    component Stat: RowLayout {
        property alias textId: caption.textId
        property alias valueName: value.objectName
        Label { id: caption; size: Theme.smallSize; color: Theme.muted; Layout.fillWidth: true }
        Label { id: value; size: Theme.smallSize; bold: true; color: Theme.good }
    }
    component CellButton: IconButton { flat: true; ink: Theme.muted }
    // The chosen one of the character, costume and item buttons is lettered in white, the others in grey.
    component RightButton: Button { height: 128; ink: selected ? "white" : Qt.rgba(0.5, 0.5, 0.5, 1) }

    Code.component: "InventoryUI"
    backdrop: false

    // The character stands in the right quarter.
    Item {
        id: body
        readonly property int sideWidth: 340
        objectName: "body"
        anchors.fill: parent

        Rectangle { anchors { fill: sheet; margins: -Theme.gap } color: Theme.faded(Theme.backdrop, 0.92); radius: Theme.radius }
        Item {
            id: sheet
            width: parent.width * 0.735
            height: parent.height

            RowLayout {
                width: parent.width
                spacing: Theme.gap

                Heading { textId: 7200; size: Theme.titleSize; Layout.preferredWidth: body.sideWidth }
                Row {
                    objectName: "changeWeaponOrCharacter"
                    Code.component: "OptionButtons"
                    TabButton { objectName: "loadoutSide"; icon: "rifle"; textId: 7201; width: 260 }
                    TabButton { objectName: "characterSide"; icon: "user"; textId: 7202; width: 260 }
                }
                Spacer {}
                Button { objectName: "RepairButton"; icon: "repair"; textId: 7203; implicitWidth: 280 }
                IconButton { objectName: "EquitStatusButton"; icon: "chart" }
            }
            Item {
                id: side
                y: Theme.touch + Theme.gap
                width: body.sideWidth
                height: parent.height - y

                Item {
                    objectName: "LeftBox"
                    anchors.fill: parent

                    RowLayout {
                        width: parent.width
                        IconButton { objectName: "previousType"; icon: "chevron_left" }
                        Heading { objectName: "TypeBox"; centered: true; color: Theme.accent; Layout.fillWidth: true }
                        IconButton { objectName: "nextType"; icon: "chevron_right" }
                    }
                    Flow {
                        objectName: "slotList"
                        anchors { fill: parent; topMargin: Theme.touch + Theme.gap }
                        spacing: Theme.gapSmall
                        Slot { objectName: "mainSlot"; icon: "rifle" }
                        Slot { objectName: "secondarySlot"; icon: "pistol" }
                        Slot { objectName: "meleeSlot"; icon: "knife" }
                        Slot { objectName: "grenadeSlot"; icon: "grenade"; small: true }
                        Slot { objectName: "smokeSlot"; icon: "circle"; small: true }
                        Slot { objectName: "flashSlot"; icon: "bolt"; small: true }
                    }
                }
                Item {
                    objectName: "RightBox"
                    visible: false
                    anchors.fill: parent

                    Column {
                        objectName: "rightButtons"
                        spacing: Theme.gapSmall
                        RightButton { objectName: "characterButton"; icon: "user"; textId: 1102; capitals: true; width: side.width }
                        RightButton { objectName: "costumeButton"; icon: "helmet"; textId: 7204; width: side.width }
                        RightButton { objectName: "itemButton"; icon: "box"; textId: 7205; width: side.width }
                    }
                    Button { objectName: "repurchaseButton"; icon: "coin"; textId: 7206; width: side.width; anchors.bottom: parent.bottom }
                }
            }
            ColumnLayout {
                id: lists
                anchors { left: side.right; leftMargin: Theme.gap; right: parent.right; top: side.top; bottom: parent.bottom }
                spacing: Theme.gap

                Row {
                    objectName: "WeaponTab"
                    Code.component: "OptionButtons"
                    Repeater { model: 7; TabButton { objectName: "weaponTab" + index; textId: 7210 + index; width: lists.width / 7 } }
                }
                Grid {
                    objectName: "CostumeSubTab"
                    Code.component: "OptionButtons"
                    visible: false
                    columns: 5
                    Repeater { model: 10; TabButton { objectName: "costumeTab" + index; textId: index ? 7220 + index : 7210; width: lists.width / 5 } }
                }
                Row {
                    objectName: "CharaxterSubTab"
                    Code.component: "OptionButtons"
                    visible: false
                    Repeater { model: 3; TabButton { objectName: "genderTab" + index; textId: index ? 7216 + index : 7210; width: lists.width / 3 } }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ScrollGrid { objectName: "ScrollRect"; anchors.fill: parent; minimumCellWidth: 316 }
                    Column {
                        objectName: "OpenShopItem"
                        visible: false
                        anchors.centerIn: parent
                        spacing: Theme.gapLarge
                        Label { textId: 7207; width: 800; centered: true; color: Theme.muted }
                        PrimaryButton { objectName: "goToShopButton"; icon: "shop"; textId: 7208; width: 380; anchors.horizontalCenter: parent.horizontalCenter }
                    }
                }
                // Below the list, so that it covers neither the items nor the character beside the sheet.
                Panel {
                    objectName: "EquipInfo"
                    visible: false
                    titleId: 7230
                    Layout.fillWidth: true
                    GridLayout {
                        columns: 3
                        columnSpacing: Theme.gapLarge
                        rowSpacing: Theme.gapSmall
                        Layout.fillWidth: true
                        Stat { textId: 7231; valueName: "Speed"; Layout.fillWidth: true }
                        Stat { textId: 7232; valueName: "Point"; Layout.fillWidth: true }
                        Stat { textId: 7221; valueName: "Head"; Layout.fillWidth: true }
                        Stat { textId: 7233; valueName: "Upper"; Layout.fillWidth: true }
                        Stat { textId: 7234; valueName: "Lower"; Layout.fillWidth: true }
                    }
                }
            }
        }
    }
    Prototype {
        Card {
            id: cell
            objectName: "Item_Inentory"
            Code.component: "Item_Inentory"
            implicitHeight: 320

            Label { objectName: "ItemName"; x: Theme.gap; y: 12; width: parent.width - 80; bold: true; size: Theme.smallSize; color: cell.selected ? Theme.accent : Theme.text }
            Picture { objectName: "ItemImage"; anchors { fill: parent; margins: Theme.gap; topMargin: 52; bottomMargin: 100 } }
            Badge { objectName: "EquitShow"; textName: "TypeText"; anchors { right: parent.right; top: parent.top; margins: 12 } }
            Icon { objectName: "RepairImage"; icon: "repair"; color: Theme.warning; x: parent.width - 56; y: 180 }
            Label { objectName: "ItemCount"; bold: true; y: 192; anchors { right: parent.right; rightMargin: Theme.gap } }
            Badge { objectName: "TimeTextBack"; textName: "TimeLeft"; color: Theme.well; x: 12; y: 188 }
            Rectangle { x: 4; y: parent.height - Theme.touch; width: parent.width - 8; height: Theme.stroke; color: Theme.edge }
            Row {
                anchors.bottom: parent.bottom
                CellButton { objectName: "ViewButton"; icon: "info"; width: cell.width / 4 }
                Row {
                    objectName: "weaponButtons"
                    CellButton { objectName: "repairButton"; icon: "repair"; width: cell.width / 4 }
                    CellButton { objectName: "sellButton"; icon: "coin"; width: cell.width / 4 }
                    CellButton { objectName: "recycleButton"; icon: "trash"; width: cell.width / 4 }
                }
                Button { objectName: "UseButton"; textId: 7209; flat: true; ink: Theme.accent; width: cell.width * 0.75 }
            }
        }
    }
}
