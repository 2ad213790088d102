import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Page {
    Code.component: "ServerSelectUI"
    titleId: 7961

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.padding

        ScrollGrid { objectName: "servers"; minimumCellWidth: 520; emptyTextId: 7963; Layout.fillWidth: true; Layout.fillHeight: true }
        RowLayout {
            spacing: Theme.padding
            Layout.fillHeight: false

            Note { textId: 7965; Layout.fillWidth: true }
            PrimaryButton { objectName: "enterButton"; textId: 6809; implicitWidth: 360 }
        }
    }
}
