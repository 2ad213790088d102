import QtQuick
import QtQuick.Layouts
import Engine
import Kit
import "../Shop"

Dialog {
    component Packs: Panel {
        id: packs
        property string name
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Dropdown { objectName: packs.name + "Drop"; options: [7331]; Layout.fillWidth: true }
        Fact { objectName: "couponsRow"; textId: 7332; valueName: packs.name + "Coupons" }
        Fact { objectName: "balanceRow"; textId: 7333; valueName: packs.name + "Balance" }
        Fact { objectName: "priceRow"; textId: 1122; valueName: packs.name + "Price" }
        Fact { objectName: "remainderRow"; textId: 7334; valueName: packs.name + "Remainder" }
    }

    Code.component: "Popup_BuyCoupon"
    titleId: 7324
    frameWidth: 1200

    RowLayout {
        spacing: Theme.padding
        Packs { name: "sp"; title: "SP" }
        Packs { name: "cash"; title: "CASH" }
    }
    buttons: PrimaryButton { objectName: "buyButton"; textId: 7313 }
}
