import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_ReadyTextUI"
    titleName: "Title"
    closable: false

    Message { objectName: "text" }
    buttons: [
        Row {
            objectName: "oneButton"
            visible: false
            PrimaryButton { objectName: "okButton"; textId: 15 }
        },
        Row {
            objectName: "twoButtons"
            spacing: Theme.padding
            Button { objectName: "cancelButton"; textId: 6403; width: 320 }
            PrimaryButton { objectName: "okButton"; textId: 6402; icon: "download" }
        }
    ]
}
