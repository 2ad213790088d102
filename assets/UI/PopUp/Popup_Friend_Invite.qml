import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_Friend_Invite"
    titleId: 7411
    closable: false

    Message { objectName: "invite_text"; colorTags: true }
    buttons: [
        Button { objectName: "refuseButton"; textId: 7426 },
        PrimaryButton { objectName: "acceptButton"; textId: 7425 }
    ]
}
