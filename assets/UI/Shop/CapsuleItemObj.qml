import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Card {
    Code.component: "CapsuleItemObj"
    height: 196

    Picture { objectName: "uiImage"; anchors { fill: parent; margins: 12; bottomMargin: 52 } keepsAspect: true }
    Heading { objectName: "uiText"; anchors { fill: parent; margins: Theme.gapSmall; topMargin: 144 } size: Theme.largeSize; centered: true }
}
