import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "TeamsOfServiceUI"
    titleId: 6610
    closable: false

    Paragraph { textId: 6611 }
    Button { objectName: "termsButton"; icon: "link"; textId: 6612; Layout.fillWidth: true }
    Button { objectName: "privacyButton"; icon: "link"; textId: 6613; Layout.fillWidth: true }
    buttons: [
        Button { objectName: "refuseButton"; textId: 6615; implicitWidth: 320 },
        PrimaryButton { objectName: "consentButton"; textId: 6614 }
    ]
}
