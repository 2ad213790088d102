import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// The six tabs, the button that changes the weapon set, and its popup.
Item {
    id: panel

    property bool onPhone: true
    readonly property bool choosingSet: sets.visible

    component Arm: WeaponTab {
        id: arm

        width: 256

        SelectionFrame { objectName: "select" + arm.number }
        Item {
            anchors { centerIn: parent; verticalCenterOffset: -16 }
            scale: arm.width > 200 ? 0.64 : 0.5

            Picture { objectName: "image" + arm.number; anchors.centerIn: parent; width: 256; height: 159 }
        }
        Label {
            objectName: "name" + arm.number
            x: 10
            y: 84
            width: arm.width > 200 ? 104 : arm.width - 20
            height: 32
            size: 20
            bold: true
            color: "#C3CCD6"
        }
    }
    component Rounds: Heading {
        anchors { right: parent.right; rightMargin: 10 }
        y: 76
        height: 46
        size: 46
        color: "white"
        bestFit: false
    }
    component Cover: Rectangle { anchors.fill: parent; color: Theme.faded(Theme.backdrop, 0.68) }
    component Throwable: WeaponTab {
        id: throwable

        width: 110

        SelectionFrame { objectName: "select" + throwable.number }
        Picture { objectName: "image" + throwable.number; x: 16; y: 10; width: 78; height: 78 }
        Rounds { objectName: "rounds" + throwable.number; size: 38 }
        Cover { objectName: "cover" + throwable.number }
    }

    function named(prefix, slots) {
        return slots.map(slot => prefix + slot);
    }

    Code.component: "WeaponInfoUI"
    Code.fields: ({
        Weapons: named("tab", [0, 1, 2, 3, 4, 5]),
        SelectImg: named("select", [0, 1, 2, 3, 4, 5]),
        BlindImg: named("cover", [0, 1, 2, 3, 4, 5]),
        WeaponImg: named("image", [0, 1, 2]),
        WeaponName: named("name", [0, 1, 2]),
        grenadeImgs: named("image", [3, 4, 5]),
        BulletCount: named("rounds", [0, 1, 3, 4, 5])
    })
    anchors.fill: parent

    ButtonFrame {
        ButtonSpot {
            objectName: "weaponTabs"
            kind: "WeaponInfo"

            Item {
                // Narrower than 16:9, the tabs keep the share of the width that they have there, so that the hand on
                // the weapon is not hidden behind them.
                readonly property real narrowing: Math.min(1, panel.width / panel.height * 9 / 16)

                objectName: "baseObj"
                // The tabs reach from 448 left of the middle to 599 right of it, and their own middle stays under the
                // button of the weapon sets.
                anchors { centerIn: parent; horizontalCenterOffset: -75.5 * scale }
                width: 1200
                height: 124
                scale: 0.8 * narrowing

                Rectangle { objectName: "grenadeBG"; x: 851; y: 128; width: 348; height: 4; color: Theme.glass }
                Arm { objectName: "tab0"; number: 0; across: -320; showsKey: !panel.onPhone; Rounds { objectName: "rounds0" } Cover { objectName: "cover0" } }
                Arm { objectName: "tab1"; number: 1; across: -55; showsKey: !panel.onPhone; Rounds { objectName: "rounds1" } Cover { objectName: "cover1" } }
                Arm { objectName: "tab2"; number: 2; across: 162; width: 160; showsKey: !panel.onPhone; Cover { objectName: "cover2" } }
                Throwable { objectName: "tab3"; number: 3; across: 306; showsKey: !panel.onPhone }
                Throwable { objectName: "tab4"; number: 4; across: 425; showsKey: !panel.onPhone }
                Throwable { objectName: "tab5"; number: 5; across: 544; showsKey: !panel.onPhone }
            }
        }
        ButtonSpot {
            objectName: "weaponSetObj"
            kind: "Set"
            Code.widget: "Button"

            Rectangle {
                anchors.centerIn: parent
                width: parent.width
                height: 56
                color: parent.pressed ? Theme.hover : Theme.glass

                Cells {
                    anchors { leftMargin: 14; rightMargin: 16 }
                    spacing: 12

                    KeyCap { visible: !panel.onPhone; text: "B" }
                    Icon { visible: panel.onPhone; icon: "swap"; size: 32 }
                    Label { textId: 7100; size: 22; bold: true; Layout.fillWidth: true }
                    Heading { objectName: "uiWeaponSet"; size: 40; color: Theme.accent; Layout.topMargin: 4 }
                }
            }
        }
    }
    // The weapon sets' popup (WeaponSets), made when first shown.
    Item { id: sets; objectName: "weaponSlotPop"; visible: false; anchors.fill: parent }
}
