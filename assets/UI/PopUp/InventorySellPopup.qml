import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "InventorySellPopup"
    titleId: 1423
    closable: false
    frameWidth: 860

    Paragraph { textId: 7251; centered: true }
    Heading { objectName: "SellText"; centered: true; size: Theme.titleSize; color: Theme.accent }
    buttons: [
        Button { objectName: "cancelButton"; textId: 13 },
        PrimaryButton { objectName: "okButton"; textId: 1423 }
    ]
}
