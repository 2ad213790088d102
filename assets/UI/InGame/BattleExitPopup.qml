import QtQuick
import Engine
import Kit

// The question before leaving a battle, which the HUD's OptionUI makes when it is first shown.
Item {
    anchors.fill: parent

    Dialog {
        objectName: "exitPopup"
        titleId: 7140
        closable: false
        frameWidth: 1040

        Message { textId: 7141 }
        buttons: [
            Button { objectName: "settingsButton"; textId: 6711; icon: "settings"; implicitWidth: 290 },
            Button { objectName: "confirmExitButton"; textId: 7142; icon: "exit"; implicitWidth: 290 },
            PrimaryButton { objectName: "stayButton"; textId: 7143 }
        ]
    }
}
