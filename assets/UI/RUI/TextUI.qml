import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "TextUI"
    titleName: "title"
    closable: false

    Message { objectName: "text" }
    buttons: [
        Row {
            objectName: "oneButton"
            PrimaryButton { objectName: "okButton"; textId: 15 }
        },
        Row {
            objectName: "twoButtons"
            visible: false
            spacing: Theme.padding
            Button { objectName: "cancelButton"; captionName: "cancelLabel"; width: 320 }
            PrimaryButton { objectName: "okButton"; captionName: "okLabel" }
        }
    ]
}
