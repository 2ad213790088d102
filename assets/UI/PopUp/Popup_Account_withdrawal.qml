import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_Account_withdrawal"
    titleId: 6650
    closable: false

    Icon { icon: "warning"; size: 112; color: Theme.warning; Layout.alignment: Qt.AlignHCenter }
    Message { textId: 6651 }
    buttons: [
        Button { objectName: "withdrawButton"; textId: 6652; icon: "trash"; ink: Theme.warning; implicitWidth: 320 },
        PrimaryButton { objectName: "cancelButton"; textId: 13 }
    ]
}
