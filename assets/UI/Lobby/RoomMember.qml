import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// One member of the room; it fills the slot position that it stands in.
Item {
    id: member
    property bool mine: false

    component Mark: Rectangle {
        property alias textId: caption.textId
        property color ink: Theme.muted

        visible: false
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.faded(ink, 0.16)

        Heading { id: caption; anchors { fill: parent; margins: Theme.gapSmall; topMargin: 11 } size: 30; centered: true; color: parent.ink }
    }

    Code.component: "PlayerSlotData"
    width: parent ? parent.width : 0
    height: Theme.touch

    ListRow {
        objectName: "playerButton"
        fill: Theme.raised

        Rectangle { visible: member.mine; anchors.fill: parent; color: "transparent"; border { width: Theme.stroke; color: Theme.accent } }
        Cells {
            anchors { leftMargin: 12; rightMargin: Theme.gap }
            spacing: 12

            Picture { objectName: "emblemImage"; implicitWidth: 64; implicitHeight: 64 }
            Picture { objectName: "rankImage"; implicitWidth: 44; implicitHeight: 44 }
            Item {
                Layout.fillWidth: true
                implicitHeight: 72

                Label { objectName: "nickText"; width: parent.width; height: 42; bold: true }
                // The title's plate bears words, so it has a place of its own under the nickname, beside the clan.
                Row {
                    y: 44
                    width: parent.width
                    height: 28
                    spacing: 8

                    Picture { id: title; objectName: "titleImage"; width: Math.min(207, parent.width * 0.6); height: parent.height }
                    Label { objectName: "clanText"; width: parent.width - title.width - parent.spacing; height: parent.height; size: 22; color: Theme.muted }
                }
            }
            Icon { objectName: "captainObj"; visible: false; icon: "crown"; size: 40; color: Theme.accent }
            Picture { objectName: "countryImage"; implicitWidth: 42; implicitHeight: 28 }
            Item {
                implicitWidth: 128
                implicitHeight: 52

                Mark { objectName: "readyObj"; textId: 6850; ink: Theme.good }
                Mark { objectName: "inGameObj"; textId: 6851; ink: Theme.warning }
                Mark { objectName: "inventoryObj"; textId: 6852 }
                Mark { objectName: "waitingObj"; textId: 6853 }
                Mark { objectName: "readyObj_Clan"; textId: 6850; ink: Theme.accent }
                Mark { objectName: "inGameObj_Clan"; textId: 6851; ink: Theme.warning }
                Mark { objectName: "inventoryObj_Clan"; textId: 6852 }
                Mark { objectName: "waitingObj_Clan"; textId: 6853 }
            }
        }
    }
    Button { objectName: "profileButton"; visible: false; anchors.right: parent.right; width: 200; icon: "user"; textId: 6854; size: 32; selected: true }
}
