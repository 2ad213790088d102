import QtQuick
import Engine
import Kit

Rectangle {
    Code.component: "HPUI"
    width: 256
    height: 96
    color: Theme.faded(Theme.backdrop, 0.84)

    Rectangle { id: plate; objectName: "hpColor"; width: 6; height: parent.height }
    Item {
        x: 26
        y: 20
        width: 36
        height: 36

        Rectangle { anchors.centerIn: parent; width: 36; height: 12; color: plate.color }
        Rectangle { anchors.centerIn: parent; width: 12; height: 36; color: plate.color }
    }
    Heading { objectName: "Hp"; x: 78; y: 4; width: 160; height: 72; size: 72; bestFit: false }
    Item {
        objectName: "hpBar"

        property real fillAmount: 1

        Code.widget: "Image"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 26; rightMargin: 18; bottomMargin: 14 }
        height: 8

        Rectangle { anchors.fill: parent; color: Theme.faded(Theme.text, 0.18) }
        Rectangle { width: parent.width * parent.fillAmount; height: parent.height; color: plate.color }
    }
}
