import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_Withdrawal"
    titleId: 6653
    closable: false
    frameWidth: 1100

    Message { textId: 6654 }
    buttons: PrimaryButton { objectName: "okButton"; textId: 15 }
}
