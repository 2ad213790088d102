import QtQuick
import QtQuick.Layouts
import Engine
import Kit
import "../Shop"

Dialog {
    // One discounted offer.
    component Offer: Rectangle {
        id: offer

        property int slot
        property bool isCash: false

        objectName: "offer" + slot
        color: Theme.faded(Theme.raised, 0.8)
        border { color: Theme.line; width: Theme.stroke }
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 560

        Picture { objectName: "itemImage" + offer.slot; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 50 } width: 190; height: 190 }
        Badge { objectName: "discount" + offer.slot; anchors { left: parent.left; top: parent.top; margins: Theme.gap } color: Theme.redTeam; ink: Theme.text; textName: "itemDiscount" + offer.slot }
        Badge { objectName: "itemPossesion" + offer.slot; anchors { right: parent.right; top: parent.top; margins: Theme.gap } color: Theme.good; textId: 7587 }
        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 260; margins: Theme.padding }
            spacing: 4
            Label { objectName: "itemName" + offer.slot; size: Theme.largeSize; bold: true; centered: true; width: parent.width }
            // Both prices are in the currency whose mark stands before the new one.
            Note { objectName: "itemPrice" + offer.slot; centered: true; font.strikeout: true; width: parent.width }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Currency { isCash: offer.isCash; size: 40; anchors.verticalCenter: parent.verticalCenter }
                Heading { objectName: "itemDPrice" + offer.slot; size: Theme.headingSize; color: Theme.accent; width: Math.min(implicitWidth, offer.width - 120) }
            }
        }
        Button { objectName: "buyButton" + offer.slot; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.padding } icon: "shop"; textId: 7582 }
    }

    Code.component: "Popup_Event"
    titleId: 7586
    frameWidth: 1400

    RowLayout {
        spacing: Theme.padding
        Layout.fillWidth: true
        Offer { slot: 0 }
        Offer { slot: 1 }
        Offer { slot: 2 }
    }
    buttons: [
        Touchable {
            objectName: "checkButton"
            implicitWidth: 560
            implicitHeight: Theme.touch
            Icon { objectName: "checkBox"; x: 0; anchors.verticalCenter: parent.verticalCenter; icon: "circle"; width: 44; height: 44; color: Theme.muted }
            Icon { objectName: "checkOn"; x: 0; anchors.verticalCenter: parent.verticalCenter; icon: "check"; width: 44; height: 44; color: Theme.accent }
            Label { x: 60; width: parent.width - 60; anchors.verticalCenter: parent.verticalCenter; textId: 7588 }
        },
        PrimaryButton { objectName: "confirmButton"; textId: 15 }
    ]
}
