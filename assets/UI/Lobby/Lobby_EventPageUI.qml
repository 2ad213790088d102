import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Page {
    id: page

    component Counter: Rectangle {
        property alias icon: glyph.icon
        property alias valueName: value.objectName
        property alias captionId: caption.textId
        implicitWidth: 340
        implicitHeight: Theme.touch
        radius: Theme.radius
        color: Theme.well
        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: Theme.gapSmall
            Icon { id: glyph; color: Theme.accent }
            Label { id: caption; color: Theme.muted; size: Theme.smallSize; Layout.fillWidth: true }
            Label { id: value; bold: true; size: Theme.largeSize; text: "0" }
        }
    }

    Code.component: "Lobby_EventPageUI"
    titleId: 8150
    header: Row {
        objectName: "tabs"
        spacing: Theme.gapSmall
        TabButton { objectName: "attendanceTab"; textId: 8151; implicitWidth: 260; selected: true }
        TabButton { objectName: "supplyBoxTab"; textId: 8152; implicitWidth: 260 }
        TabButton {
            objectName: "dailyMissionTab"
            textId: 8153
            implicitWidth: 260
            Badge { objectName: "missionClearNoticeObj"; visible: false; text: "!"; anchors { right: parent.right; top: parent.top; margins: 10 } }
        }
    }

    Item {
        objectName: "pages"
        anchors.fill: parent

        // The month's attendance.
        Item {
            objectName: "attendancePage"
            anchors.fill: parent

            ScrollGrid {
                objectName: "attendanceList"
                anchors { fill: parent; rightMargin: attendanceSide.width + Theme.gapLarge }
                minimumCellWidth: 250
                emptyTextId: 8154
            }
            ColumnLayout {
                id: attendanceSide
                anchors { right: parent.right; top: parent.top }
                width: 460
                spacing: Theme.padding
                Panel {
                    titleId: 8155
                    Layout.fillWidth: true
                    Heading { objectName: "eventRemainingWork"; size: Theme.headingSize; color: Theme.accent; Layout.fillWidth: true }
                    Note { textId: 8156; Layout.fillWidth: true }
                }
                Panel {
                    titleId: 8157
                    Layout.fillWidth: true
                    Item {
                        implicitHeight: Theme.touch
                        Layout.fillWidth: true
                        InputField { objectName: "attendanceCoupon"; anchors.fill: parent; placeholderId: 8158; limit: 20 }
                    }
                    Button { objectName: "attendanceCouponButton"; icon: "gift"; textId: 8159; Layout.fillWidth: true }
                }
            }
        }

        // The supply box.
        Item {
            objectName: "supplyBoxPage"
            visible: false
            anchors.fill: parent

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.padding

                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true
                    Row {
                        objectName: "goodsText"
                        spacing: Theme.gap
                        Counter { valueName: "coinCount"; icon: "coin"; captionId: 8160 }
                        Counter { valueName: "keyCount"; icon: "key"; captionId: 8161 }
                    }
                    Button { objectName: "coinButton"; icon: "plus"; textId: 8162 }
                    Item { Layout.fillWidth: true }
                    Button { objectName: "percentageButton"; icon: "chart"; textId: 8163 }
                    Button { objectName: "prizeListButton"; icon: "menu"; textId: 8164 }
                }
                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    IconButton { objectName: "slotLeftButton"; icon: "chevron_left"; Layout.alignment: Qt.AlignVCenter }
                    Item {
                        objectName: "slotView"
                        // Both pivots on the left edge, so that the strip's x is how far it has moved.
                        transformOrigin: Item.Left
                        clip: true
                        Layout.fillWidth: true
                        Layout.preferredHeight: 440
                        Layout.alignment: Qt.AlignVCenter
                        Row {
                            objectName: "slot"
                            transformOrigin: Item.Left
                            width: childrenRect.width
                            height: 420
                            spacing: Theme.gap
                        }
                    }
                    IconButton { objectName: "slotRightButton"; icon: "chevron_right"; Layout.alignment: Qt.AlignVCenter }
                }
                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true
                    Note { textId: 8165; Layout.fillWidth: true }
                    Button { objectName: "refreshButton"; icon: "refresh"; textId: 8166; implicitWidth: 340 }
                    PrimaryButton { objectName: "openButton"; icon: "key"; textId: 8167; implicitWidth: 400 }
                }
            }

            // Every prize of the box, rare and common apart.
            Rectangle {
                objectName: "itemListPopup"
                visible: false
                anchors.fill: parent
                color: Theme.dimmer
                Code.blocksPointer: true
                Panel {
                    titleId: 8164
                    // Solid, so that the board underneath does not show through the list.
                    color: Theme.panel
                    anchors { fill: parent; margins: Theme.gapLarge }
                    RowLayout {
                        spacing: Theme.gapSmall
                        Layout.fillWidth: true
                        Row {
                            objectName: "itemListSelectBtn"
                            spacing: Theme.gapSmall
                            TabButton { objectName: "rareListButton"; textId: 8168; selected: true }
                            TabButton { objectName: "commonListButton"; textId: 8169 }
                        }
                        Item { Layout.fillWidth: true }
                        IconButton { objectName: "closeButton"; icon: "close" }
                    }
                    Item {
                        objectName: "Type_ItemList"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        ScrollPane {
                            objectName: "rareList"
                            anchors.fill: parent
                            Column {
                                width: parent.width
                                spacing: Theme.gap
                                Heading { textId: 8170; color: "#fff700"; width: parent.width }
                                Flow { objectName: "uniquePrizes"; width: parent.width; spacing: Theme.gap }
                                Heading { textId: 8171; color: "#00fffc"; width: parent.width }
                                Flow { objectName: "rarePrizes"; width: parent.width; spacing: Theme.gap }
                            }
                        }
                        ScrollPane {
                            objectName: "commonList"
                            visible: false
                            anchors.fill: parent
                            Flow { objectName: "commonPrizes"; width: parent.width; spacing: Theme.gap }
                        }
                    }
                }
            }
        }

        // The daily mission.
        Item {
            objectName: "dailyMissionPage"
            visible: false
            anchors.fill: parent

            Panel {
                titleId: 8172
                anchors { left: parent.left; top: parent.top; right: parent.right; rightMargin: missionSide.width + Theme.gapLarge }
                spacing: Theme.padding

                Item {
                    objectName: "missionText"
                    implicitHeight: 130
                    Layout.fillWidth: true
                    Heading { objectName: "missionLine"; size: Theme.headingSize; width: parent.width }
                    Label { objectName: "rewardLine"; y: 80; color: Theme.accent; size: Theme.largeSize; width: parent.width }
                }
                RowLayout {
                    spacing: Theme.padding
                    Layout.fillWidth: true
                    ColumnLayout {
                        spacing: Theme.gap
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        RowLayout {
                            Layout.fillWidth: true
                            Note { textId: 8173; Layout.fillWidth: true }
                            Heading { objectName: "percentText"; text: "0%"; color: Theme.accent }
                        }
                        ProgressBar { objectName: "percentSlider2"; implicitHeight: 20; Layout.fillWidth: true }
                        // Shows the same share as the bar, for layouts that want a handle.
                        Slider { objectName: "percentSlider"; visible: false; enabled: false; Layout.fillWidth: true }
                    }
                    Rectangle {
                        implicitWidth: 420
                        implicitHeight: 230
                        radius: Theme.radius
                        color: Theme.well
                        Glory { anchors.fill: parent; opacity: 0.35 }
                        Picture { objectName: "rewardItemImage"; anchors { fill: parent; margins: Theme.gap } keepsAspect: true }
                    }
                }
                RowLayout {
                    spacing: Theme.padding
                    Layout.fillWidth: true
                    Item {
                        implicitHeight: Theme.touch
                        Layout.fillWidth: true
                        Badge { id: cleared; objectName: "missionClearObj"; visible: false; anchors.verticalCenter: parent.verticalCenter; color: Theme.good; textName: "missionClearText"; textId: 8174 }
                        Badge { objectName: "missionCompleteObj"; visible: false; anchors.verticalCenter: parent.verticalCenter; color: Theme.raised; ink: Theme.muted; textId: 8175 }
                    }
                    // Pressable at any progress, to be told why nothing can be claimed yet, but the main action only
                    // once the mission is cleared.
                    Button {
                        objectName: "missionCompleteBtn"
                        icon: "gift"
                        textId: 8176
                        implicitWidth: 420
                        size: Theme.headingSize
                        fill: cleared.visible ? Theme.accent : Theme.raised
                        edge: cleared.visible ? "#FFD27A" : Theme.line
                        ink: cleared.visible ? Theme.accentText : Theme.muted
                    }
                }
            }
            Panel {
                id: missionSide
                titleId: 8157
                anchors { right: parent.right; top: parent.top }
                width: 460
                Item {
                    implicitHeight: Theme.touch
                    Layout.fillWidth: true
                    InputField { objectName: "couponField"; anchors.fill: parent; placeholderId: 8158; limit: 20 }
                }
                Button { objectName: "couponButton"; icon: "gift"; textId: 8159; Layout.fillWidth: true }
            }
        }
    }

    Prototype {
        AttendanceItem { objectName: "attendanceItem" }
    }
    Prototype {
        SupplyBoxItem { objectName: "supplyBoxItem"; width: 300; height: 420 }
    }
    Prototype {
        SupplyBoxItem { objectName: "supplyBoxViewItem"; width: 260; height: 340 }
    }
}
