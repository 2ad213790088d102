import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "InventoryDestoryPopup"
    titleId: 1407
    closable: false
    frameWidth: 860

    Picture { objectName: "ItemImage"; Layout.fillWidth: true; implicitHeight: 220 }
    Heading { objectName: "Name"; centered: true }
    Label { objectName: "DestoryInfo"; centered: true; color: Theme.accent }
    Note { textId: 7252; centered: true }
    buttons: [
        Button { objectName: "cancelButton"; textId: 13 },
        PrimaryButton { objectName: "okButton"; textId: 1407 }
    ]
}
