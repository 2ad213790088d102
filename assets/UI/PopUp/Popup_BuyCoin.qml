import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_BuyCoin"
    titleId: 8162
    frameWidth: 900
    spacing: Theme.gap

    FormRow {
        textId: 8160
        Label { objectName: "possesionText"; bold: true; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true }
    }
    FormRow {
        textId: 8182
        Dropdown { objectName: "slotDropdown"; options: ["1,000", "5,000", "10,000"]; Layout.fillWidth: true }
    }
    Divider {}
    Item {
        objectName: "goodsTexts"
        implicitHeight: sums.implicitHeight
        Layout.fillWidth: true
        GridLayout {
            id: sums
            width: parent.width
            columns: 2
            columnSpacing: Theme.gap
            Label { textId: 8183; color: Theme.muted; Layout.fillWidth: true }
            Label { objectName: "heldSp"; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 260 }
            Label { textId: 8184; color: Theme.muted; Layout.fillWidth: true }
            Label { objectName: "priceSp"; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 260 }
            Label { textId: 8185; color: Theme.muted; Layout.fillWidth: true }
            Label { objectName: "leftSp"; colorTags: true; bold: true; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 260 }
        }
    }
    buttons: [
        Button { objectName: "cancelButton"; textId: 13 },
        PrimaryButton { objectName: "buyButton"; textId: 8186 }
    ]
}
