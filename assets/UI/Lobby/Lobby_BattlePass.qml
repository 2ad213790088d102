import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Page {
    id: page

    // A pass on the left: the button that slides out when chosen, and what it costs.
    component PassSlot: Item {
        id: passSlot

        property string numeral
        property bool forSp: false

        width: 520
        height: 124

        ListRow {
            objectName: "buttonRectT"
            anchors.verticalCenter: parent.verticalCenter
            width: 300
            height: 100
            Rectangle { objectName: "selectImageObj"; width: 8; height: parent.height; color: Theme.accent }
            Column {
                x: 28
                anchors.verticalCenter: parent.verticalCenter
                Note { textId: 7583; capitals: true; width: 240 }
                Heading { objectName: "slotText"; text: passSlot.numeral; width: 240 }
            }
            Badge { objectName: "alarmObj"; visible: false; anchors { right: parent.right; top: parent.top; margins: 10 } }
        }
        Item {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 150
            height: 100
            Column {
                objectName: "notBought"
                anchors.centerIn: parent
                spacing: 2
                Button { objectName: "buyButton"; visible: passSlot.forSp; icon: "coin"; textId: 7582; width: 150 }
                Note { objectName: "buyText"; visible: passSlot.forSp; centered: true; width: 150 }
                Icon { visible: !passSlot.forSp; icon: "lock"; width: 40; height: 40; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.muted }
                Note { visible: !passSlot.forSp; textId: 7581; centered: true; width: 150 }
            }
            Column {
                objectName: "bought"
                anchors.centerIn: parent
                spacing: 4
                Icon { icon: "check"; width: 44; height: 44; anchors.horizontalCenter: parent.horizontalCenter; color: Theme.good }
                Note { textId: 7584; centered: true; color: Theme.good; width: 150 }
            }
        }
    }
    // The rewards of one pass, under its best one.
    component PassPage: Item {
        id: passPage

        // Cells taller than this would only hold more empty room; a tall screen gives the rest to the best reward.
        readonly property int bestHeight: Math.max(190, height - 64 - Theme.gap - 600)
        readonly property int bestPicture: Math.min(bestHeight - 50, 300)

        anchors.fill: parent

        Rectangle {
            objectName: "rewardObj"
            width: parent.width
            height: passPage.bestHeight
            color: Theme.faded(Theme.panel, 0.85)
            border { color: Theme.accent; width: Theme.stroke }
            Picture { objectName: "rewardImage"; x: 30; anchors.verticalCenter: parent.verticalCenter; width: passPage.bestPicture; height: passPage.bestPicture }
            Column {
                x: passPage.bestPicture + 60
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - 240
                Note { textId: 7580; capitals: true; color: Theme.accent; width: parent.width }
                Heading { objectName: "rewardName"; size: passPage.bestHeight > 260 ? Theme.headingSize : Theme.captionSize; width: parent.width; wrapMode: Text.Wrap }
            }
        }
        ScrollList { objectName: "content"; horizontal: true; anchors { fill: parent; topMargin: passPage.bestHeight + Theme.gap; bottomMargin: 64 } }
        // What the rail under the rewards tells.
        Row {
            anchors { left: parent.left; bottom: parent.bottom }
            height: 40
            spacing: Theme.gap
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 56; height: 8; radius: 4; color: Theme.accent }
            Note { textId: 7546; anchors.verticalCenter: parent.verticalCenter; width: Math.min(implicitWidth, parent.parent.width - 72) }
        }
    }

    Code.component: "Lobby_BattlePass"
    titleId: 6706
    header: Row {
        objectName: "SporCash"
        Code.component: "OptionButtons"
        spacing: 4
        TabButton {
            objectName: "cashTab"
            width: 300
            Heading { objectName: "cashText"; anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap } textId: 7575; size: Theme.captionSize; centered: true }
            Rectangle { objectName: "SelectButton_cash"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 4; color: Theme.accent }
        }
        TabButton {
            objectName: "spTab"
            width: 300
            Heading { objectName: "spText"; anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap } textId: 7576; size: Theme.captionSize; centered: true }
            Rectangle { objectName: "SelectButton_sp"; visible: false; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 4; color: Theme.accent }
        }
    }

    // The cash track's ground, which every opening shows first, given here so that it is painted and uploaded while
    // the page is drawn ahead rather than in the opening's frame.
    Picture { objectName: "Back"; sprite: "Images/BattlePass/BattlePass_Cash"; anchors.fill: parent; opacity: 0.35; crops: true }

    Column {
        id: side
        width: 520
        spacing: Theme.gap
        Heading { objectName: "title"; size: Theme.headingSize; width: parent.width }
        Item {
            objectName: "slotLists"
            width: parent.width
            height: 5 * 132
            ScrollList {
                objectName: "SelectPage_cash"
                contentName: "slotContent_cash"
                barName: "slotScrollbar_cash"
                anchors.fill: parent
                Column {
                    objectName: "cashSlots"
                    spacing: 8
                    PassSlot { objectName: "cashSlot1"; numeral: "I" }
                    PassSlot { objectName: "cashSlot2"; numeral: "II" }
                    PassSlot { objectName: "cashSlot3"; numeral: "III" }
                    PassSlot { objectName: "cashSlot4"; numeral: "IV" }
                    PassSlot { objectName: "cashSlot5"; numeral: "V" }
                }
            }
            ScrollList {
                objectName: "SelectPage_sp"
                contentName: "slotContent_sp"
                barName: "slotScrollbar_sp"
                visible: false
                anchors.fill: parent
                Column {
                    objectName: "spSlots"
                    spacing: 8
                    PassSlot { objectName: "spSlot1"; numeral: "I"; forSp: true }
                    PassSlot { objectName: "spSlot2"; numeral: "II"; forSp: true }
                    PassSlot { objectName: "spSlot3"; numeral: "III"; forSp: true }
                    PassSlot { objectName: "spSlot4"; numeral: "IV"; forSp: true }
                    PassSlot { objectName: "spSlot5"; numeral: "V"; forSp: true }
                }
            }
        }
    }

    Item {
        id: pages
        objectName: "passPages"
        anchors { left: side.right; leftMargin: Theme.gapLarge; right: parent.right; top: parent.top; bottom: parent.bottom }
        Repeater {
            model: 10
            PassPage { objectName: "passPage" + (index + 1) }
        }
    }
    Row {
        anchors { right: pages.right; top: pages.top; margins: Theme.gap }
        spacing: Theme.gapSmall
        IconButton { objectName: "leftArrow"; icon: "chevron_left" }
        IconButton { objectName: "rightArrow"; icon: "chevron_right" }
    }

    Prototype {
        Item {
            id: cell

            objectName: "itemObject"
            Code.component: "BattlePassItem"
            // A pass with fewer rewards than a wide screen has room for shares the row out among them, up to a width that
            // still reads as one step.
            width: parent && parent.parent ? Math.max(150, Math.min(200, Math.floor((parent.parent.width - (parent.children.length - 1) * Theme.gapSmall) / parent.children.length))) : 150
            height: parent ? parent.height : 520

            Item {
                objectName: "bgImageObjs"
                anchors { fill: parent; bottomMargin: 72 }
                Rectangle { objectName: "freeBg"; anchors.fill: parent; radius: Theme.radius; color: Theme.faded(Theme.raised, 0.9); border { color: Theme.edge; width: Theme.stroke } }
                Rectangle { objectName: "passBg"; anchors.fill: parent; radius: Theme.radius; color: Theme.accentWash; border { color: Theme.accent; width: Theme.stroke } }
            }
            Item {
                objectName: "textImageObjs"
                x: 8
                y: 8
                width: 134
                height: 36
                Badge { objectName: "freeTag"; textId: 7577; color: Theme.line; ink: Theme.text }
                Badge { objectName: "passTag"; textId: 7578 }
            }
            // What the step gives, in the middle of the room that the tag and the button leave.
            Item {
                id: gift
                x: 8
                y: 48
                width: cell.width - 16
                height: cell.height - 72 - 8 - Theme.touch - 48
                Column {
                    anchors.centerIn: parent
                    spacing: Theme.gapSmall
                    Picture { objectName: "itemImage"; x: 2; width: 130; height: Math.min(130, gift.height - 88) }
                    Label { objectName: "itemNameT"; width: 134; height: 80; centered: true; size: Theme.smallSize; wrapMode: Text.Wrap }
                }
            }
            Item {
                objectName: "buttonObjs"
                x: 8
                anchors { bottom: parent.bottom; bottomMargin: 72 + 8 }
                width: cell.width - 16
                height: Theme.touch
                Button { objectName: "receiveButton"; anchors.fill: parent; textId: 7572 }
                Row {
                    objectName: "lockedMark"
                    anchors.centerIn: parent
                    spacing: 6
                    Icon { icon: "lock"; width: 32; height: 32; color: Theme.muted }
                    // Bounded, so that a long word shrinks rather than runs over the cell.
                    Note { textId: 7579; width: Math.min(implicitWidth, 134 - 38) }
                }
                Row {
                    objectName: "receivedMark"
                    anchors.centerIn: parent
                    spacing: 6
                    Icon { icon: "check"; width: 32; height: 32; color: Theme.good }
                    Note { textId: 7585; color: Theme.good; width: Math.min(implicitWidth, 134 - 38) }
                }
            }
            // The progress rail: one stretch a cell, lit up to the player's rank, with the rank that the step needs.
            Rectangle { x: -Theme.gapSmall / 2; y: cell.height - 36; width: cell.width + Theme.gapSmall; height: 8; color: Theme.line }
            Rectangle { objectName: "reachedMark"; visible: false; x: -Theme.gapSmall / 2; y: cell.height - 36; width: cell.width + Theme.gapSmall; height: 8; color: Theme.accent }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: cell.height - 64
                width: 64
                height: 64
                radius: 32
                color: Theme.backdrop
                border { color: Theme.line; width: Theme.stroke }
                Picture { objectName: "rankImage"; anchors { fill: parent; margins: 8 } }
            }
        }
    }
}
