import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Rectangle {
    Code.component: "PurchaseItem"
    width: parent ? parent.width : 0
    height: 112
    color: Theme.raised

    RowLayout {
        anchors { fill: parent; margins: 12 }
        spacing: Theme.gap

        Picture { objectName: "uiImage"; implicitWidth: 140; implicitHeight: 88; keepsAspect: true }
        Label { objectName: "uiName"; bold: true; Layout.fillWidth: true }
        IconButton { objectName: "shorterButton"; icon: "chevron_left" }
        Label { objectName: "uiPeriod"; centered: true; Layout.preferredWidth: 170 }
        IconButton { objectName: "longerButton"; icon: "chevron_right" }
        Label { objectName: "uiPrice"; bold: true; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 180 }
        IconButton { objectName: "minusButton"; icon: "minus"; flat: true }
    }
}
