import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    component Fact: RowLayout {
        property alias textId: caption.textId
        property alias valueName: value.objectName

        Layout.fillWidth: true
        spacing: Theme.gap
        Note { id: caption; Layout.preferredWidth: 300 }
        Label { id: value; bold: true; Layout.fillWidth: true }
    }

    Code.component: "Popup_SelectClanInfoUI"
    titleId: 7532
    frameWidth: 1100

    RowLayout {
        spacing: Theme.padding
        Layout.fillWidth: true
        Icon { icon: "clan"; size: 72; color: Theme.accent }
        Heading { objectName: "clan_name"; size: Theme.headingSize; Layout.fillWidth: true }
    }
    Fact { textId: 7476; valueName: "clan_master_name" }
    Fact { textId: 7533; valueName: "clan_reg_date" }
    Fact { textId: 7477; valueName: "clan_member_count" }
    Fact { textId: 7478; valueName: "clan_limit_grade" }
    Fact { textId: 7479; valueName: "clan_join_kind" }
    Fact { textId: 7503; valueName: "all_point" }
    Fact { textId: 7502; valueName: "all_rank" }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 180
        color: Theme.well
        radius: Theme.radius
        Paragraph { objectName: "clan_introduce"; anchors { fill: parent; margins: Theme.gap } color: Theme.muted }
    }
    buttons: [
        PrimaryButton { objectName: "Clan_Join_Req_Button"; icon: "user_add"; textId: 7529; implicitWidth: 360 }
    ]
}
