import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_SupplyKeyAcquisition"
    titleId: 6736
    closable: false
    frameWidth: 820
    spacing: Theme.gapSmall

    Glory {
        Layout.fillWidth: true
        implicitHeight: 340
        Icon { anchors.centerIn: parent; icon: "key"; size: 170 }
    }
    Label { objectName: "itemName"; centered: true; bold: true; size: Theme.captionSize }
    Note { centered: true; textId: 6737 }
    buttons: PrimaryButton { objectName: "okButton"; textId: 15 }
}
