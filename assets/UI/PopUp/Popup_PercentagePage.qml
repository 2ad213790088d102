import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    component Grade: RowLayout {
        property alias nameId: name.textId
        property alias share: share.text
        property alias ink: name.color
        spacing: Theme.gap
        Layout.fillWidth: true
        Label { id: name; bold: true; Layout.fillWidth: true }
        Label { id: share; color: Theme.muted; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 200 }
    }

    Code.component: "Popup_PercentagePage"
    titleId: 8163
    frameWidth: 980
    spacing: Theme.gap

    Paragraph { textId: 8180 }
    Divider {}
    Grade { nameId: 8170; ink: "#fff700"; share: "4.5%" }
    Grade { nameId: 8171; ink: "#00fffc"; share: "40.9%" }
    Grade { nameId: 8169; ink: Theme.text; share: "54.5%" }
    Divider {}
    Note { textId: 8181 }
    buttons: PrimaryButton { objectName: "okButton"; textId: 15 }
}
