import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Page {
    id: list

    // The columns that the head and the rows share; the room's name takes the rest.
    readonly property int numberWidth: 130
    readonly property int modeWidth: 270
    readonly property int captainWidth: 240
    readonly property int playersWidth: 130
    readonly property int autoFireWidth: 130
    readonly property int stateWidth: 180
    readonly property int lateJoinWidth: 200

    component Caption: Label {
        size: Theme.smallSize
        color: Theme.muted
    }

    component SortButton: Touchable {
        id: sort
        property alias textId: caption.textId

        implicitHeight: Theme.touch

        Caption { id: caption; width: Math.min(implicitWidth, sort.width - 36); height: sort.height; color: sort.hovered ? Theme.text : Theme.muted }
        Icon { x: caption.width + Theme.gapSmall; anchors.verticalCenter: parent.verticalCenter; icon: "sort"; size: 28; color: Theme.accent }
    }

    component Choices: Grid {
        id: choices
        property var captions: []

        columns: 3
        spacing: Theme.gapSmall

        Repeater {
            model: choices.captions
            Button { objectName: "choice" + index; textId: modelData; implicitWidth: 290; bounces: false }
        }
    }

    Code.component: "Lobby_WaitingRoomUI"
    titleId: 6800
    header: [
        Toggle { objectName: "rejectToggle"; textId: 6801 },
        Label { objectName: "filterSummary"; color: Theme.accent; horizontalAlignment: Text.AlignRight; Layout.fillWidth: true },
        Button { objectName: "filterButton"; icon: "filter"; textId: 6802; implicitWidth: 240; bounces: false }
    ]

    Item {
        id: head
        y: -Theme.gap
        width: parent.width
        height: Theme.touch

        Cells {
            Caption { textId: 6803; Layout.preferredWidth: list.numberWidth }
            Caption { textId: 6888; Layout.preferredWidth: list.modeWidth }
            Caption { textId: 6804; Layout.fillWidth: true }
            Caption { textId: 6805; Layout.preferredWidth: list.captainWidth }
            Caption { textId: 6872; Layout.preferredWidth: list.playersWidth }
            Caption { textId: 6870; Layout.preferredWidth: list.autoFireWidth }
            SortButton { objectName: "stateSortButton"; textId: 6806; Layout.preferredWidth: list.stateWidth }
            SortButton { objectName: "intrusionSortButton"; textId: 6871; Layout.preferredWidth: list.lateJoinWidth }
        }
    }
    Panel { anchors.fill: rooms }
    ScrollList {
        id: rooms
        objectName: "roomScroll"
        emptyTextId: 6807
        width: parent.width
        anchors { top: head.bottom; topMargin: -Theme.gapSmall; bottom: actions.top; bottomMargin: Theme.gap }
    }
    Row {
        id: actions
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: Theme.gap

        Button { objectName: "practiceButton"; icon: "crosshair"; textId: 1869; implicitWidth: 270 }
        Button { objectName: "createRoomButton"; icon: "plus"; textId: 6808; implicitWidth: 320 }
        PrimaryButton { objectName: "enterRoomButton"; icon: "forward"; textId: 6809; implicitWidth: 380 }
    }
    Panel {
        objectName: "filterPage"
        visible: false
        anchors.right: parent.right
        y: -Theme.gap
        titleId: 6810
        padding: Theme.gap
        color: Theme.panel
        border.color: Theme.line
        spacing: Theme.gapSmall

        Caption { textId: 6888 }
        Choices { objectName: "filterGameModeBtn"; captions: [1400, 1866, 1867, 1868, 3320, 3324] }
        Caption { textId: 6806; Layout.topMargin: Theme.gapSmall }
        Choices { objectName: "filterStatusBtn"; captions: [1400, 1972, 1974] }
        Caption { textId: 6871; Layout.topMargin: Theme.gapSmall }
        Choices { objectName: "filterIntrusionBtn"; captions: [1400, 1970, 1971] }
        Button { objectName: "applyFilterButton"; icon: "check"; textId: 15; Layout.fillWidth: true; Layout.topMargin: Theme.gapSmall }
    }

    Prototype {
        ListRow {
            id: row
            property bool underWay: false

            objectName: "waitingRoomOBJ"
            Code.component: "WaitingRoomOBJ"

            Cells {
                Label { objectName: "LocationText"; color: Theme.muted; Layout.preferredWidth: list.numberWidth }
                Label { objectName: "ModeText"; Layout.preferredWidth: list.modeWidth }
                Icon { objectName: "lockImage"; icon: "lock"; size: 32; color: Theme.accent }
                Label { objectName: "TitleText"; bold: true; minimumPixelSize: Theme.smallSize; Layout.fillWidth: true }
                Label { objectName: "LeaderText"; Layout.preferredWidth: list.captainWidth }
                Label { objectName: "PersonnelText"; Layout.preferredWidth: list.playersWidth }
                Item {
                    implicitWidth: list.autoFireWidth
                    implicitHeight: 36

                    Icon { objectName: "autoFireOn"; icon: "check"; size: 36 }
                    Icon { objectName: "autoFireOff"; icon: "minus"; size: 36; color: Theme.faint }
                }
                Label { objectName: "StateText"; color: row.underWay ? Theme.warning : Theme.text; Layout.preferredWidth: list.stateWidth }
                Label { objectName: "IntrudeText"; opacity: 0.8; Layout.preferredWidth: list.lateJoinWidth }
            }
            Rectangle { objectName: "roomOutObj"; visible: false; anchors.fill: parent; color: Theme.faded(Theme.backdrop, 0.56) }
        }
    }
}
