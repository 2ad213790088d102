import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_ForcedExitMessageUI"
    titleId: 18
    closable: false

    Message { textId: 6884 }
    buttons: PrimaryButton { objectName: "okButton"; textId: 15 }
}
