import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_SupplyBoxMessageUI"
    titleId: 8152
    closable: false
    frameWidth: 820

    RowLayout {
        spacing: Theme.padding
        Layout.fillWidth: true
        Icon { icon: "key"; size: 96; color: Theme.accent }
        Paragraph { objectName: "messageText"; textId: 1979; Layout.fillWidth: true }
    }
    buttons: PrimaryButton { objectName: "okButton"; textId: 15 }
}
