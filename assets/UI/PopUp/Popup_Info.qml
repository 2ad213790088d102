import QtQuick
import QtQuick.Layouts
import Engine
import Kit
import "../Shop"

Dialog {
    id: popup

    property bool isCash: false

    Code.component: "Popup_Info"
    titleName: "uiTitle"
    frameWidth: 1400

    RowLayout {
        spacing: Theme.margin

        Rectangle {
            implicitWidth: 640
            implicitHeight: 480
            Layout.alignment: Qt.AlignTop
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: "#3A4C62" }
                GradientStop { position: 1; color: Theme.well }
            }
            Picture { objectName: "uiImage"; anchors { fill: parent; margins: Theme.padding; bottomMargin: 96 } keepsAspect: true }
            Heading { objectName: "uiName"; anchors { fill: parent; margins: Theme.gap; topMargin: 392 } size: 56; centered: true }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillHeight: false
            spacing: Theme.gap

            Paragraph { objectName: "uiDesc"; Layout.bottomMargin: Theme.gap }
            ColumnLayout {
                objectName: "weaponStats"
                spacing: Theme.gapSmall
                Layout.bottomMargin: Theme.gap
                Repeater { model: 5; Gauge { objectName: "stat" + index } }
            }
            RowLayout {
                objectName: "durabilitySet"
                Gauge { objectName: "durabilityGauge"; textId: 7319; color: Theme.good }
                Label { objectName: "durabilityText"; bold: true }
            }
            Fact { objectName: "speedRow"; valueName: "uiSpeed" }
            Fact { objectName: "pointRow"; valueName: "uiPoint" }
            Fact { objectName: "defenceRow"; valueName: "uiDefense" }
            Fact { objectName: "bulletRow"; valueName: "uiBullet" }
            Fact { objectName: "typeRow"; valueName: "uiType" }
            Fact { objectName: "periodRow"; valueName: "uiPeriod" }
            Fact { objectName: "classRow"; valueName: "uiClass" }
            Fact { objectName: "priceRow"; valueName: "uiPrice" }
            RowLayout {
                objectName: "buyPeriod"
                visible: false
                IconButton { objectName: "shorterButton"; icon: "chevron_left" }
                Label { objectName: "uiSetPeriod"; centered: true; Layout.fillWidth: true }
                IconButton { objectName: "longerButton"; icon: "chevron_right" }
            }
        }
    }
    buttons: [
        Button { objectName: "withdrawButton"; flat: true; textId: 6653; ink: Theme.muted; size: Theme.largeSize; implicitWidth: 320 },
        Row {
            objectName: "buttons"
            spacing: Theme.padding
            Button { objectName: "ButtonRepair"; icon: "repair"; textId: 7316 }
            Button { objectName: "ButtonSell"; icon: "coin"; textId: 7317 }
            Button { objectName: "ButtonDes"; visible: false; icon: "trash"; textId: 7318 }
        },
        Row {
            objectName: "oneBtn"
            PrimaryButton { objectName: "okButton"; textId: 15 }
        },
        Row {
            objectName: "twoBtn"
            spacing: Theme.padding
            Button { objectName: "cancelButton"; textId: 13 }
            PrimaryButton { objectName: "buyButton"; textId: 7313 }
        },
        Row {
            objectName: "threeBtn"
            spacing: Theme.padding
            Button { objectName: "cancelButton"; textId: 13 }
            Button { objectName: "buy7Button"; captionName: "ui7dBtn"; width: 320; size: Theme.headingSize; icon: popup.isCash ? "gem" : "coin" }
            PrimaryButton { objectName: "buy30Button"; captionName: "ui30dBtn"; icon: popup.isCash ? "gem" : "coin" }
        }
    ]
}
