import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// One day of an attendance calendar. Code sets `claimable` on the day that can be taken now.
Rectangle {
    id: cell

    property bool claimable: false

    Code.component: "AttendanceItem"
    width: parent && parent.cellWidth !== undefined ? parent.cellWidth : 250
    height: 340
    radius: Theme.radius
    color: Theme.raised
    border { width: claimable ? 4 : Theme.stroke; color: claimable ? Theme.accent : Theme.edge }

    Rectangle {
        objectName: "todayItem"
        visible: false
        anchors { fill: parent; margins: 4 }
        radius: Theme.radius
        color: Theme.accentWash
    }
    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        height: 44
        Label { objectName: "receiveDayText"; colorTags: true; bold: true; size: Theme.largeSize; Layout.fillWidth: true }
        Label { objectName: "dayText"; visible: false; color: Theme.faint; size: Theme.smallSize }
    }
    Picture { objectName: "dayImage"; anchors { left: parent.left; top: parent.top; margins: Theme.gapSmall } width: 64; height: 64; keepsAspect: true }
    Picture {
        objectName: "itemImage"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 }
        width: parent.width - 2 * Theme.gap
        height: 120
        keepsAspect: true
    }
    Label {
        objectName: "nameText"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 200; leftMargin: Theme.gap; rightMargin: Theme.gap }
        centered: true
        size: Theme.smallSize
        elide: Text.ElideRight
    }
    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        height: Theme.touch
        Button { objectName: "receiveButton"; anchors.fill: parent; textId: 8177; enabled: true }
        // Covers the button once the day is taken, so that nothing is left to press.
        Rectangle {
            objectName: "receiveOK"
            visible: false
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.well
            Code.blocksPointer: true
            Row {
                anchors.centerIn: parent
                spacing: Theme.gapSmall
                Icon { icon: "check"; color: Theme.good }
                Label { textId: 8178; color: Theme.good; bold: true }
            }
        }
    }
}
