import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Page {
    component BadgeCell: Card {
        Code.component: "Item_Emblem"
        // Clear of the lock in the corner, which must not lie on a title's words.
        Picture { objectName: "MainImage"; anchors { fill: parent; margins: 20; leftMargin: 60; rightMargin: 60 } }
        Rectangle {
            objectName: "Lock"
            anchors { fill: parent; margins: Theme.stroke }
            color: Theme.faded(Theme.well, 0.6)
            Icon { icon: "lock"; size: 36; color: Theme.muted; anchors { right: parent.right; top: parent.top; margins: 10 } }
        }
    }

    // The box that names the touched entry, with the box under it that tells how it is gained. The code places both.
    component NameBox: Card {
        property string suffix
        objectName: "nameBox" + suffix
        visible: false
        selected: true
        width: 440
        height: Theme.touch

        Heading { objectName: "nameText" + suffix; anchors { fill: parent; leftMargin: Theme.padding; rightMargin: 72 } }
        Icon { icon: "info"; color: Theme.accent; anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } }
        Panel {
            objectName: "gainBox" + suffix
            visible: false
            width: 440
            transformOrigin: Item.Top
            Paragraph { objectName: "GainNameText" + suffix; size: Theme.smallSize }
            ProgressBar { objectName: "Gauge" + suffix; Layout.fillWidth: true }
        }
    }

    Code.component: "EmbleUI"
    titleName: "TopText"
    maximumWidth: 1840
    header: Row {
        objectName: "TitleMenu"
        Code.component: "OptionButtons"
        TabButton { objectName: "emblemTab"; icon: "shield"; textId: 1300; width: 280 }
        TabButton { objectName: "titleTab"; icon: "medal"; textId: 1301; width: 280 }
    }

    Panel {
        width: 440
        height: parent.height
        titleId: 7240

        Item {
            Layout.fillWidth: true
            implicitHeight: 340
            Glory { anchors.fill: parent }
            Picture { objectName: "TopEmblem"; anchors.centerIn: parent; width: 220; height: 220 }
        }
        Picture { objectName: "TopTitle"; Layout.fillWidth: true; implicitHeight: 56 }
        Paragraph { textId: 7241; centered: true; color: Theme.muted; size: Theme.smallSize; Layout.topMargin: Theme.gapLarge }
    }
    Item {
        objectName: "SliderBarBack"
        anchors { fill: parent; leftMargin: 472 }

        ScrollPane {
            objectName: "EmblemView"
            anchors.fill: parent
            // Nine rows of six.
            contentHeight: 2070
            Code.component: "Emblem_RecycleScrollView"
            Code.fields: ({ Item: "Item_Emblem", SellSize: [214, 214], Spzcing: [16, 16], StartPosition: [-575, -107], FixedColumnCount: 6,
                           contents: "nameBoxLayer" })
        }
        ScrollPane {
            objectName: "TitleView"
            anchors.fill: parent
            // Thirteen rows of three.
            contentHeight: 1664
            Code.component: "Title_RecycleScrollView"
            Code.fields: ({ Item: "Item_Emblem", SellSize: [444, 112], Spzcing: [16, 16], StartPosition: [-460, -56], FixedColumnCount: 3,
                           contents: "nameBoxLayer" })
        }
        // The name box lies on a layer that the shown list moves with its content, so that it stays by its cell.
        Item {
            objectName: "nameBoxViewPort"
            anchors.fill: parent
            clip: true
            Item {
                objectName: "nameBoxLayer"
                width: parent.width
                height: parent.height
                transformOrigin: Item.TopLeft
                NameBox { suffix: "" }
                NameBox { suffix: "2" }
            }
        }
    }
    // The first opening fills five rows of six emblems, and the titles' tab, when first shown, eight of three titles.
    Prototype { madeAhead: 54; BadgeCell { objectName: "Item_Emblem" } }
}
