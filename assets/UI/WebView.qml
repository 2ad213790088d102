import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Rectangle {
    id: view

    property real leftMargin
    property real topMargin
    property real rightMargin
    property real bottomMargin

    Code.component: "LocalWebView"
    anchors { fill: parent; leftMargin: view.leftMargin; topMargin: view.topMargin; rightMargin: view.rightMargin; bottomMargin: view.bottomMargin }
    color: Theme.panel
    border { width: Theme.stroke; color: Theme.line }

    Rectangle {
        width: parent.width
        height: 64
        color: Theme.raised
        Icon { x: Theme.padding; anchors.verticalCenter: parent.verticalCenter; icon: "globe"; size: 32; color: Theme.muted }
        Note { objectName: "address"; anchors { fill: parent; leftMargin: 72; rightMargin: Theme.padding } }
    }
    ScrollList { objectName: "page"; spacing: Theme.padding; anchors { fill: parent; margins: 64; topMargin: 112 } }
    Spinner { objectName: "spinner"; anchors.centerIn: parent }
    EmptyLine { objectName: "failure"; visible: false; anchors.fill: parent; icon: "warning"; textId: 6741 }

    Prototype { Heading { objectName: "heading"; width: parent ? parent.width : 0; size: 80; color: Theme.accent } }
    Prototype { Paragraph { objectName: "paragraph"; width: parent ? parent.width : 0; size: Theme.largeSize } }
    Prototype { Button { objectName: "link"; width: 560; icon: "link" } }
}
