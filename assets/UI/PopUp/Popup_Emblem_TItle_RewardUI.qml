import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_Emblem_TItle_RewardUI"
    titleName: "title_text"
    closable: false
    frameWidth: 860

    Item {
        Layout.fillWidth: true
        implicitHeight: 320
        Glory { anchors.fill: parent }
        Picture { objectName: "Emblem_ImageObj"; anchors.centerIn: parent; width: 220; height: 220 }
        Picture { objectName: "Title_ImageObj"; anchors.centerIn: parent; width: 592; height: 80 }
    }
    Heading { objectName: "item_name_text"; centered: true; color: Theme.accent }
    Paragraph { objectName: "item_result_text"; centered: true }
    buttons: PrimaryButton { objectName: "okButton"; textId: 15 }
}
