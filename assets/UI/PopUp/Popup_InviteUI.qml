import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_InviteUI"
    titleId: 6885
    frameHeight: 900

    ScrollList { objectName: "userList"; emptyTextId: 6886; Layout.fillWidth: true; Layout.fillHeight: true }
    InputField { objectName: "inputField"; placeholderId: 6887; limit: 60; Layout.fillWidth: true }
    Prototype {
        ListRow {
            id: row
            objectName: "inviteObject"
            Code.component: "InviteOBJ"

            Cells {
                Icon { icon: "user"; size: 36; color: Theme.muted }
                Label { objectName: "nickText"; Layout.fillWidth: true }
                Icon { visible: row.selected; icon: "check"; color: Theme.accent }
            }
        }
    }
    buttons: PrimaryButton { objectName: "inviteButton"; icon: "send"; textId: 6877 }
}
