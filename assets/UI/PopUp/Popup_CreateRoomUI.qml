import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    component Choice: Button {
        implicitWidth: 1
        Layout.fillWidth: true
    }

    component Choices: RowLayout {
        spacing: Theme.gapSmall
    }

    component ClanChoice: TabToggle {
        Code.widget: "ToggleEx"
        Layout.fillWidth: true
    }

    component Option: RowLayout {
        property alias textId: caption.textId
        property alias name: toggle.objectName

        spacing: Theme.gap
        Layout.preferredWidth: 1
        Layout.fillWidth: true

        Switch { id: toggle }
        Label { id: caption; Layout.fillWidth: true }
    }

    component Field: FormRow {
        captionWidth: 200
    }

    Code.component: "Popup_CreateRoomUI"
    titleId: 6808
    frameWidth: 1560
    spacing: Theme.gap

    Field {
        textId: 6804
        InputField { objectName: "room_name"; placeholderId: 6804; limit: 30; Layout.fillWidth: true }
    }
    ColumnLayout {
        objectName: "normalPanel"
        spacing: Theme.gap

        Field {
            textId: 6888
            Choices {
                objectName: "norGameTypeBtn"
                Repeater {
                    model: [1866, 1867, 1868, 3320, 3324]
                    Choice { objectName: "mode" + index; textId: modelData; size: 34 }
                }
            }
        }
        Field {
            textId: 6872
            Choices {
                objectName: "norGameMaxCountBtn"
                Repeater {
                    model: [2, 4, 8, 12, 16]
                    Choice { objectName: "size" + modelData; text: modelData }
                }
            }
        }
    }
    ColumnLayout {
        objectName: "clanPanel"
        visible: false
        spacing: Theme.gap

        Field {
            textId: 6888
            ToggleGroup {
                objectName: "uiClanGameType"
                Code.widget: "ToggleGroupEx"
                ClanChoice { objectName: "clanMatch"; textId: 1870; checked: true }
            }
        }
        Field {
            textId: 6872
            ToggleGroup {
                objectName: "uiClanMaxUserCount"
                Code.widget: "ToggleGroupEx"
                ClanChoice { objectName: "clanSize4"; text: "4" }
                ClanChoice { objectName: "clanSize8"; text: "8" }
                ClanChoice { objectName: "clanSize12"; text: "12" }
                ClanChoice { objectName: "clanSize16"; text: "16"; checked: true }
            }
        }
    }
    Field {
        textId: 6811
        Choices {
            Button { objectName: "PublicBtn"; icon: "unlock"; textId: 6812; implicitWidth: 245 }
            Button { objectName: "PrivateBtn"; icon: "lock"; textId: 6813; implicitWidth: 245 }
            Item {
                implicitHeight: Theme.touch
                Layout.fillWidth: true

                Label { anchors { fill: parent; leftMargin: Theme.padding } textId: 6815; color: Theme.faint }
                InputField { objectName: "room_Password"; anchors.fill: parent; icon: "key"; placeholderId: 6814; limit: 16; masked: true }
            }
        }
    }
    Field {
        textId: 6816
        GridLayout {
            columns: 2
            rowSpacing: 0

            Option { name: "intrude_Toggle"; textId: 6871 }
            Option { name: "autoFireToggle"; textId: 6870 }
            Option { name: "teamSwapToggle"; textId: 6863 }
            Option { name: "ingameViewToggle"; textId: 6817 }
        }
    }
    buttons: PrimaryButton { objectName: "createButton"; icon: "plus"; textId: 6808; implicitWidth: 420 }
}
