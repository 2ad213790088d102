import QtQuick
import Engine
import Kit

Overlay {
    id: window

    property real seconds: 0

    Code.component: "ResponUI"

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 132
        width: 420
        height: 120
        color: Theme.faded(Theme.backdrop, 0.82)

        Picture { anchors.fill: dial; sprite: dial.sprite; color: Theme.line }
        Picture { id: dial; objectName: "Image"; x: 16; y: 12; width: 96; height: 96; sprite: "Images/Ingame/Ingame_Dial"; fill: Picture.Clockwise; color: Theme.accent }
        Heading { objectName: "secondsLeft"; anchors { fill: dial; topMargin: 6 } text: Math.ceil(dial.fillAmount * window.seconds); size: 60; centered: true }
        Heading { anchors { fill: parent; leftMargin: 132; rightMargin: Theme.gap; topMargin: 4 } textId: 7144; size: 52 }
    }
}
