import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_RoomPasswordUI"
    titleId: 6818
    closable: false

    Paragraph { textId: 6819; centered: true }
    InputField { objectName: "password"; icon: "key"; placeholderId: 6814; masked: true; Layout.fillWidth: true }
    buttons: [
        Button { objectName: "cancelButton"; textId: 13 },
        PrimaryButton { objectName: "okButton"; textId: 6809 }
    ]
}
