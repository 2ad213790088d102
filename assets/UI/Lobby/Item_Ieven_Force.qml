import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Card {
    Code.component: "Item_Ieven_Force"
    implicitHeight: Theme.touch

    Heading { objectName: "Name"; anchors.fill: parent; centered: true }
}
