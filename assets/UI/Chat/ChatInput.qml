import QtQuick
import QtQuick.Layouts
import Kit

RowLayout {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.padding }
    spacing: Theme.gapSmall

    InputField { objectName: "chatInput"; placeholderId: 7400; limit: 80; Layout.fillWidth: true }
    IconButton { objectName: "chatSendButton"; icon: "send"; ink: Theme.accent; implicitWidth: 120 }
}
