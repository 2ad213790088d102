import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_XmasSocksAcquisition"
    titleId: 7591
    closable: false
    frameWidth: 820
    spacing: Theme.gapSmall

    Glory {
        Layout.fillWidth: true
        implicitHeight: 300
        Icon { anchors.centerIn: parent; icon: "coin"; size: 150 }
    }
    Label { objectName: "itemText"; centered: true; bold: true; size: Theme.captionSize }
    buttons: PrimaryButton { objectName: "okButton"; textId: 15 }
}
