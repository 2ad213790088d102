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
            radius: Theme.radius
            border { color: Theme.edge; width: Theme.stroke }
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.raised }
                GradientStop { position: 1; color: Theme.faded(Theme.panel, 0.9) }
            }

            Rectangle { width: 6; height: parent.height; color: Theme.accent }
            Cells {
                // The prize on a plate of its own, as in the shop.
                Rectangle {
                    implicitWidth: 96
                    implicitHeight: 96
                    radius: Theme.radius
                    color: Theme.well
                    border { color: Theme.line; width: Theme.stroke }
                    Icon { objectName: "noPicture"; anchors.centerIn: parent; icon: "gift"; width: 56; height: 56; color: Theme.accent }
                    Picture { objectName: "itemImage"; anchors { fill: parent; margins: 6 } }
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
