import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_BanNoticeUI"
    titleId: 6622
    titleName: "TitleText"
    closable: false

    RowLayout {
        spacing: Theme.margin

        Icon { icon: "ban"; size: 144; color: Theme.warning }
        GridLayout {
            columns: 2
            columnSpacing: Theme.gapLarge
            rowSpacing: Theme.padding

            Note { textId: 6623 }
            Label { objectName: "NickNameText"; bold: true; Layout.fillWidth: true }
            Note { textId: 6624 }
            Label { objectName: "ReasonText"; Layout.fillWidth: true }
            Note { textId: 6625 }
            Label { objectName: "PeriodText"; textId: 6626; Layout.fillWidth: true }
        }
    }
    buttons: PrimaryButton { objectName: "quitButton"; textId: 6621 }
}
