import QtQuick
import QtQuick.Layouts
import Engine
import Kit
import "../Lobby"

Dialog {
    // An item that event coins buy; its price and prize are the component's fields.
    component Exchange: Rectangle {
        id: exchange

        property string name
        property int price

        color: Theme.faded(Theme.raised, 0.8)
        border { color: Theme.line; width: Theme.stroke }
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 420

        Picture { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.padding } width: 150; height: 150; sprite: "Images/Shop/Item/" + exchange.name }
        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 190; margins: Theme.padding }
            spacing: 4
            Label { text: exchange.name; bold: true; centered: true; width: parent.width }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                Icon { icon: "coin"; width: 36; height: 36; color: Theme.accent }
                Heading { text: exchange.price; color: Theme.accent }
            }
        }
        Button { objectName: "socksBtns"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.padding } textId: 7592 }
        Rectangle {
            objectName: "socksBtnDisable"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.padding }
            height: Theme.touch
            // Opaque, so that the caption of the button it stands in for does not show through.
            color: Theme.well
            Row { anchors.centerIn: parent; spacing: 6; Icon { icon: "lock"; width: 30; height: 30; color: Theme.muted } Note { textId: 7593 } }
        }
        Rectangle {
            objectName: "itemBuyComplete"
            visible: false
            anchors.fill: parent
            color: Theme.faded(Theme.well, 0.7)
            Badge { anchors.centerIn: parent; color: Theme.good; textId: 7594 }
        }
    }

    Code.component: "Popup_ExchangeEvent"
    titleId: 7589
    frameName: "menu"
    frameWidth: 1500

    Row {
        objectName: "tabs"
        spacing: 4
        TabButton { objectName: "attendanceTab"; icon: "calendar"; textId: 7595; width: 340; Rectangle { objectName: "attendanceSelect"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 4; color: Theme.accent } }
        TabButton { objectName: "exchangeTab"; icon: "coin"; textId: 7596; width: 340; Rectangle { objectName: "exchangeSelect"; visible: false; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 4; color: Theme.accent } }
    }
    Item {
        objectName: "pages"
        Layout.fillWidth: true
        implicitHeight: 520
        Item {
            objectName: "attendancePage"
            anchors.fill: parent
            Note { textId: 7597; width: parent.width }
            ScrollList { objectName: "dayList"; horizontal: true; anchors { fill: parent; topMargin: 60 } }
        }
        ColumnLayout {
            objectName: "exchangePage"
            visible: false
            anchors.fill: parent
            spacing: Theme.gap
            Row {
                spacing: 4
                Icon { icon: "coin"; width: 56; height: 56; color: Theme.accent }
                Item { width: Theme.gap; height: 1 }
                Row {
                    objectName: "coinTextImg"
                    Picture { objectName: "digit0"; width: 40; height: 56 }
                    Picture { objectName: "digit1"; width: 40; height: 56 }
                    Picture { objectName: "digit2"; width: 40; height: 56 }
                    Picture { objectName: "digit3"; width: 40; height: 56 }
                }
            }
            RowLayout {
                objectName: "socksItems"
                spacing: Theme.padding
                Layout.fillWidth: true
                Exchange { objectName: "exchange0"; Code.component: "EventExchangeOffer"; Code.fields: ({ socksBuyAmount: 20, itemID: 204136 }); name: "Repair Coupon"; price: 20 }
                Exchange { objectName: "exchange1"; Code.component: "EventExchangeOffer"; Code.fields: ({ socksBuyAmount: 40, itemID: 201029 }); name: "Nickname Change"; price: 40 }
                Exchange { objectName: "exchange2"; Code.component: "EventExchangeOffer"; Code.fields: ({ socksBuyAmount: 60, itemID: 201031 }); name: "Nickname Colour"; price: 60 }
                Exchange { objectName: "exchange3"; Code.component: "EventExchangeOffer"; Code.fields: ({ socksBuyAmount: 100, itemID: 201017 }); name: "Extra Loadouts"; price: 100 }
            }
        }
    }
    buttons: [
        Touchable {
            objectName: "checkButton"
            implicitWidth: 560
            implicitHeight: Theme.touch
            Icon { x: 0; anchors.verticalCenter: parent.verticalCenter; icon: "circle"; width: 44; height: 44; color: Theme.muted }
            Icon { objectName: "checkOn"; x: 0; anchors.verticalCenter: parent.verticalCenter; icon: "check"; width: 44; height: 44; color: Theme.accent }
            Label { x: 60; width: parent.width - 60; anchors.verticalCenter: parent.verticalCenter; textId: 7588 }
        },
        PrimaryButton { objectName: "okButton"; textId: 15 }
    ]

    Prototype {
        AttendanceItem { objectName: "attendanceItem" }
    }
}
