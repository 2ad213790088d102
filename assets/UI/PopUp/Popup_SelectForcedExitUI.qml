import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_SelectForcedExitUI"
    titleId: 6876
    closable: false

    Label { objectName: "userIDText"; size: Theme.headingSize; bold: true; centered: true; color: "#ff8b8b" }
    Message { textId: 6883 }
    buttons: [
        Button { objectName: "cancelButton"; textId: 13; implicitWidth: 320 },
        PrimaryButton { objectName: "okButton"; textId: 6876 }
    ]
}
