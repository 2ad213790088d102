import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Page {
    Code.component: "ChannelSelectUI"
    titleId: 7962
    header: [
        Spacer {},
        IconButton { objectName: "refreshButton"; icon: "refresh" },
        IconButton { objectName: "closeButton"; icon: "close" }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.padding

        ScrollGrid { objectName: "channels"; minimumCellWidth: 520; emptyTextId: 7964; Layout.fillWidth: true; Layout.fillHeight: true }
        RowLayout {
            spacing: Theme.padding
            Layout.fillHeight: false

            Note { textId: 7966; Layout.fillWidth: true }
            PrimaryButton { objectName: "enterButton"; textId: 6809; implicitWidth: 360 }
        }
    }
}
