import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_InviteMessageUI"
    titleId: 1965
    closable: false
    frameWidth: 1120

    Label { objectName: "inviteIdText"; size: Theme.largeSize; bold: true; color: Theme.accent }
    Label { objectName: "inviteMessageText" }
    RowLayout {
        spacing: Theme.gapLarge

        Rectangle {
            implicitWidth: 440
            implicitHeight: 248
            color: Theme.well

            Picture { objectName: "mapImage"; anchors.fill: parent; crops: true }
        }
        ColumnLayout {
            spacing: 20

            Heading { objectName: "mapTypeText" }
            FormRow { textId: 6888; captionWidth: 200; Label { objectName: "gameTypeText"; Layout.fillWidth: true } }
            FormRow { textId: 6889; captionWidth: 200; Label { objectName: "conditionText"; Layout.fillWidth: true } }
            FormRow { textId: 6871; captionWidth: 200; Label { objectName: "intrudeText"; Layout.fillWidth: true } }
        }
    }
    ProgressBar { objectName: "timeGauge"; Layout.fillWidth: true }
    buttons: [
        Button { objectName: "exitButton"; textId: 6890; implicitWidth: 320 },
        PrimaryButton { objectName: "goButton"; textId: 6879 }
    ]
}
