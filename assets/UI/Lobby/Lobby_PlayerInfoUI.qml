import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Page {
    Code.component: "Lobby_PlayerInfoUI"
    titleId: 6720

    RowLayout {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: Theme.padding

        Repeater {
            model: [{ icon: "rank", title: 6721 }, { icon: "coin", title: 6723 }, { icon: "repair", title: 6725 }]

            Panel {
                padding: Theme.margin
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 560

                Icon { icon: modelData.icon; size: 140; color: Theme.accent; Layout.alignment: Qt.AlignHCenter; Layout.margins: Theme.padding }
                Heading { textId: modelData.title; centered: true }
                Paragraph { textId: modelData.title + 1; centered: true; color: Theme.muted }
            }
        }
    }
}
