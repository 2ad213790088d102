import QtQuick
import Engine
import Kit

// The event mode's points and its four grenades, made into the HUD's holder of them in that mode only.
Item {
    id: panel

    property bool onPhone: true

    anchors.fill: parent

    Item {
        id: bar
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.padding }
        width: 800
        height: 124

        Rectangle {
            width: 152
            height: parent.height
            color: Theme.faded(Theme.backdrop, 0.84)

            Note { y: 10; width: parent.width; textId: 7103; size: 20; centered: true }
            Heading { objectName: "uiPoint"; y: 44; width: parent.width; height: 72; text: "0"; size: Theme.titleSize; centered: true; color: Theme.accent }
        }
        Item {
            objectName: "grenadeItem"
            x: 160
            width: 544
            height: parent.height

            Repeater {
                model: ["M67_Grenade", "MONKEY M67 Grenade", "SHEEP M67_Grenade", "DEATH SKULL M67_Grenade"]

                WeaponTab {
                    id: item
                    objectName: "grenade" + index

                    property int price: 0

                    Code.component: "GrenadeItem"
                    number: index
                    across: (index - 1.5) * 138
                    width: 130
                    showsKey: !panel.onPhone

                    SelectionFrame { objectName: "selectObj" }
                    Picture { x: 21; y: 8; width: 88; height: 88; sprite: "Images/Weapon/" + modelData }
                    Heading { objectName: "bulletTxt"; opacity: lock.visible ? 0 : 1; anchors { right: parent.right; rightMargin: 10 } y: 78; size: 38 }
                    Rectangle {
                        id: lock
                        objectName: "noneObj"
                        visible: false
                        anchors.fill: parent
                        color: Theme.faded(Theme.backdrop, 0.62)

                        Icon { x: 10; y: 86; icon: "lock"; size: 28 }
                        Heading { x: 44; y: 84; text: item.price; size: 34 }
                    }
                    Rectangle {
                        objectName: "coolTimeObj"
                        visible: false
                        anchors.fill: parent
                        color: Theme.faded(Theme.backdrop, 0.72)

                        Picture { objectName: "coolTimeImg"; anchors.centerIn: parent; width: 104; height: 104; sprite: "Images/Ingame/Ingame_Dial"; fill: Picture.Clockwise; color: Theme.accent }
                        Heading { objectName: "coolTimeTxt"; anchors { fill: parent; topMargin: 4 } size: 40; centered: true }
                    }
                    Touchable {
                        objectName: "purchaseObj"
                        visible: false
                        y: -height
                        width: parent.width
                        height: Theme.touch

                        Rectangle {
                            y: 30
                            width: parent.width
                            height: 50
                            color: parent.pressed ? Qt.darker(Theme.accent, 1.3) : Theme.accent

                            Heading { anchors { fill: parent; margins: 4; topMargin: 7 } textId: 7104; size: 34; centered: true; color: Theme.accentText }
                            Rectangle {
                                objectName: "glow"
                                Code.component: "UIImage"
                                Code.fields: ({ IsAlpha: true, AlphaSpeed: 2 })
                                width: parent.width
                                height: 4
                                color: "white"
                            }
                        }
                    }
                }
            }
        }
        IconButton { objectName: "infoButton"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } icon: "help"; fill: Theme.glass }
    }
    Panel {
        objectName: "infoPopup"
        visible: false
        anchors { horizontalCenter: bar.horizontalCenter; bottom: bar.top; bottomMargin: 100 }
        width: bar.width
        titleId: 7105

        Paragraph { textId: 7106 }
    }
}
