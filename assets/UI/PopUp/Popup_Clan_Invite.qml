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

    Code.component: "Popup_Clan_Invite"
    titleId: 7534
    frameWidth: 1000

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true
        Icon { icon: "user_add"; size: 56; color: Theme.accent }
        Note { textId: 7535 }
        Label { objectName: "invite_user"; bold: true; Layout.fillWidth: true }
    }
    Heading { objectName: "clan_name"; size: Theme.headingSize; Layout.fillWidth: true }
    Fact { textId: 7477; valueName: "clan_member_count" }
    Fact { textId: 7533; valueName: "clan_reg_date" }
    Fact { textId: 7502; valueName: "total_clan_rank" }
    Fact { textId: 7504; valueName: "total_clan_game" }
    Fact { textId: 7503; valueName: "total_clan_point" }
    buttons: [
        PrimaryButton { objectName: "okButton"; icon: "check"; textId: 7536; implicitWidth: 400 }
    ]
}
