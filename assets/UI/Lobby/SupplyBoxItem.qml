import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// One prize of the supply box, on its grade's background; a refresh flashes it in the grade's colour.
Rectangle {
    Code.component: "SupplyBoxItem"
    implicitWidth: 300
    implicitHeight: 420
    radius: Theme.radius
    color: Theme.raised
    border { width: Theme.stroke; color: Theme.edge }
    clip: true

    Item {
        objectName: "BoxBG"
        anchors { fill: parent; margins: Theme.stroke }
        Rectangle { objectName: "commonBackground"; visible: false; anchors.fill: parent; color: "#1E2A36" }
        Rectangle { objectName: "rareBackground"; visible: false; anchors.fill: parent; color: "#12313A" }
        Item {
            objectName: "uniqueBackground"
            visible: false
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: "#33302A" }
            Glory { anchors.fill: parent; opacity: 0.45; color: "#fff700" }
        }
    }
    Picture {
        objectName: "itemImage"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapLarge }
        width: parent.width - 2 * Theme.gap
        height: parent.height * 0.5
        keepsAspect: true
    }
    Label {
        objectName: "nameText"
        anchors { left: parent.left; right: parent.right; bottom: count.top; margins: Theme.gap }
        colorTags: true
        centered: true
        bold: true
        elide: Text.ElideRight
    }
    Rectangle {
        id: count
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
        width: left.implicitWidth + 2 * Theme.gap
        height: 48
        radius: 24
        color: Theme.well
        Row {
            id: left
            anchors.centerIn: parent
            spacing: Theme.gapSmall
            Label { textId: 8179; color: Theme.muted; size: Theme.smallSize }
            Label { objectName: "quantityLeftText"; bold: true; size: Theme.smallSize }
        }
    }
    // A burst of the grade's colour that fades after a refresh.
    Item {
        objectName: "refreshImage"
        anchors.fill: parent
        Rectangle { objectName: "uniqueFlash"; visible: false; anchors.fill: parent; color: "#66fff700"; border { width: 4; color: "#fff700" } }
        Rectangle { objectName: "rareFlash"; visible: false; anchors.fill: parent; color: "#5500fffc"; border { width: 4; color: "#00fffc" } }
        Rectangle { objectName: "commonFlash"; visible: false; anchors.fill: parent; color: "#44E8EDF2"; border { width: 4; color: "#E8EDF2" } }
    }
}
