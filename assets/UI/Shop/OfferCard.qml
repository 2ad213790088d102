import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// The cell of an offer: its upper part selects it, and its price buys it.
Rectangle {
    id: card

    property bool selected: false
    property bool isCash: false
    property bool isEvent: false

    width: parent && parent.cellWidth !== undefined ? parent.cellWidth : 300
    height: 328
    radius: Theme.radius
    border { width: Theme.stroke; color: selected ? Theme.accent : select.hovered ? Theme.faint : Theme.line }
    gradient: Gradient {
        GradientStop { position: 0; color: card.isEvent ? "#BF0000" : "#3A4C62" }
        GradientStop { position: 0.7; color: Theme.panel }
    }

    Touchable {
        id: select
        objectName: "selectButton"
        width: card.width
        height: card.height - Theme.touch

        Picture { objectName: "uiImage"; anchors { fill: parent; margins: 12; bottomMargin: 56 } keepsAspect: true }
        Rectangle { visible: card.selected; anchors.fill: name; anchors { leftMargin: -12; rightMargin: -12 } color: Theme.accent }
        Heading {
            id: name
            objectName: "uiText"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 12; rightMargin: 12 }
            height: 48
            size: Theme.largeSize
            centered: true
            color: card.selected ? Theme.accentText : Theme.text
        }
    }
    Badge { visible: card.isEvent; x: 12; y: 12; textId: 7312 }
    Touchable {
        id: buy
        objectName: "buyButton"
        anchors { fill: parent; topMargin: select.height }

        Rectangle { anchors { fill: parent; margins: Theme.gapSmall } radius: Theme.radius; color: buy.pressed ? Theme.well : buy.hovered ? Theme.faint : Theme.hover }
        Row {
            anchors.centerIn: parent
            spacing: 12
            Currency { isCash: card.isCash; size: 40 }
            Label { objectName: "uiPrice"; height: 40; bold: true; size: Theme.largeSize }
        }
    }
    Button { objectName: "ownedButton"; anchors.fill: buy; flat: true; bounces: false; icon: "check"; textId: 7311; ink: Theme.good }
}
