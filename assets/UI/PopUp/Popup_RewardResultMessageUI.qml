import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_RewardResultMessageUI"
    titleId: 6730
    closable: false
    frameWidth: 820
    spacing: Theme.gapSmall

    Column {
        objectName: "title"
        Layout.fillWidth: true
        Heading { objectName: "plainTitle"; width: parent.width; centered: true; color: Theme.accent; textId: 6731 }
        Heading { objectName: "supplyBoxTitle"; visible: false; width: parent.width; centered: true; color: Theme.accent; textId: 6732 }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 340

        Item {
            objectName: "ItemBG"
            anchors.fill: parent
            Glory { objectName: "plain"; anchors.fill: parent; color: Theme.muted }
            Glory { objectName: "normal"; visible: false; anchors.fill: parent; color: Theme.good }
            Glory { objectName: "rare"; visible: false; anchors.fill: parent; color: "#B07CFF" }
            Glory { objectName: "unique"; visible: false; anchors.fill: parent }
        }
        Picture { objectName: "itemImage"; anchors.centerIn: parent; width: 480; height: 240 }
    }
    Label { objectName: "itemText"; colorTags: true; centered: true; bold: true; size: Theme.captionSize }
    Column {
        objectName: "rewardText"
        Layout.fillWidth: true
        Note { objectName: "sentByMail"; visible: false; width: parent.width; centered: true; textId: 6733 }
        Note { objectName: "fromSupplyBox"; visible: false; width: parent.width; centered: true; textId: 6734 }
        Note { objectName: "received"; width: parent.width; centered: true; textId: 6735 }
    }
    buttons: PrimaryButton { objectName: "okButton"; textId: 15 }
}
