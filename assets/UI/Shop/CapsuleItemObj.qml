import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Card {
    Code.component: "CapsuleItemObj"
    height: 188

    Picture { objectName: "uiImage"; anchors { fill: parent; margins: 12; bottomMargin: 52 } keepsAspect: true }
    Heading { objectName: "uiText"; anchors { fill: parent; margins: Theme.gapSmall; topMargin: 136 } size: Theme.largeSize; centered: true }
}
