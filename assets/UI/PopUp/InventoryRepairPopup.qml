import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "InventoryRepairPopup"
    titleId: 1413
    closable: false
    frameWidth: 860

    Paragraph { textId: 7250; centered: true }
    Heading { objectName: "CostText"; centered: true; size: Theme.titleSize; color: Theme.accent }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Icon { objectName: "buttonBack"; icon: "ticket" }
        Label { objectName: "CouponText"; size: Theme.smallSize; color: Theme.muted }
    }
    buttons: [
        Button { objectName: "cancelButton"; textId: 13 },
        PrimaryButton { objectName: "okButton"; textId: 1413 }
    ]
}
