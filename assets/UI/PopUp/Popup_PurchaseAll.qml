import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_PurchaseAll"
    titleId: 7314
    frameWidth: 1320
    frameHeight: 920

    ScrollList { objectName: "itemViewTr"; emptyTextId: 7315; Layout.fillWidth: true; Layout.fillHeight: true }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap
        Spacer {}
        CurrencyChip { textName: "uiSP" }
        CurrencyChip { icon: "gem"; tint: "#62C8FF"; textName: "uiCASH" }
        CurrencyChip { icon: "clan"; tint: Theme.good; text: "0"; implicitWidth: 160 }
    }
    buttons: [
        Button { objectName: "cancelButton"; textId: 13 },
        PrimaryButton { objectName: "purchaseButton"; textId: 7314 }
    ]
}
