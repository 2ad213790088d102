import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Page {
    Code.component: "LobbyMailUI"
    titleId: 6708
    header: PrimaryButton { objectName: "btn"; icon: "download"; textId: 7570; implicitWidth: 360 }

    ScrollList { id: mails; objectName: "itemViewTr"; anchors.fill: parent }
    EmptyLine { objectName: "uiNoMail"; anchors.fill: mails; visible: false; icon: "mail"; textId: 7571 }

    Prototype {
        Rectangle {
            objectName: "itemObj"
            Code.component: "MailItemObj"
            width: parent ? parent.width : 0
            height: 120
            color: Theme.faded(Theme.raised, 0.7)

            Cells {
                Item {
                    implicitWidth: 88
                    implicitHeight: 88
                    Icon { objectName: "noPicture"; anchors.centerIn: parent; icon: "gift"; width: 56; height: 56; color: Theme.accent }
                    Picture { objectName: "itemImage"; anchors.fill: parent }
                }
                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true
                    Note { objectName: "uiSender"; Layout.fillWidth: true }
                    Label { objectName: "uiMail"; size: Theme.largeSize; bold: true; Layout.fillWidth: true }
                }
                Item {
                    objectName: "expireMarks"
                    implicitWidth: 40
                    implicitHeight: 40
                    Icon { objectName: "longMark"; anchors.fill: parent; icon: "clock"; color: Theme.good }
                    Icon { objectName: "shortMark"; anchors.fill: parent; icon: "clock"; color: Theme.redTeam }
                }
                Label { objectName: "uiExpire"; Layout.preferredWidth: 280 }
                Button { objectName: "btn"; icon: "check"; textId: 7572; implicitWidth: 260 }
            }
        }
    }
}
