import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Page {
    Code.component: "Lobby_PlayerInfoUI"
    titleId: 6720

    // The top bar keeps its menus on both sides of this page.
    Column {
        anchors { centerIn: parent; horizontalCenterOffset: -56; verticalCenterOffset: -40 }
        spacing: Theme.padding

        Repeater {
            model: [{ icon: "rank", title: 6721 }, { icon: "coin", title: 6723 }, { icon: "repair", title: 6725 }]

            Panel {
                width: 780
                height: 240

                RowLayout {
                    spacing: Theme.gapLarge
                    Icon { icon: modelData.icon; size: 120; color: Theme.accent; Layout.margins: Theme.gap }
                    ColumnLayout {
                        Heading { textId: modelData.title }
                        Paragraph { textId: modelData.title + 1; color: Theme.muted }
                    }
                }
            }
        }
    }
}
