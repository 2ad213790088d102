import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Overlay {
    Code.component: "DownloadUI"
    Code.blocksPointer: true

    Backdrop {}
    Icon { anchors.centerIn: parent; icon: "download"; size: 200; color: Theme.line }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 * Theme.margin }
        spacing: Theme.gap

        Label { objectName: "uiTip"; color: Theme.muted }
        Heading { objectName: "uiNotice" }
        ProgressBar { objectName: "uiDownGage"; Layout.fillWidth: true }
    }
}
