import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Card {
    id: card

    property bool isCash: false

    Code.component: "CapsuleListObj"
    height: 132

    Picture { objectName: "uiImage"; x: 8; y: 12; width: 170; height: 108; keepsAspect: true }
    Heading { objectName: "uiText"; anchors { fill: parent; leftMargin: 180; rightMargin: 84 } }
    Currency { isCash: card.isCash; anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter } }
}
