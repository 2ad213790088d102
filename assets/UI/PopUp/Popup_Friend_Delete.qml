import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_Friend_Delete"
    titleId: 7427
    closable: false

    Message { objectName: "deleteText" }
    buttons: [
        Button { objectName: "cancelButton"; textId: 13 },
        PrimaryButton { objectName: "deleteButton"; textId: 7428 }
    ]
}
