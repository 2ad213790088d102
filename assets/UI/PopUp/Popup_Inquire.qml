import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_Inquire"
    Code.fields: ({ RefreshText: [description, reason, date, amount, orderNumber] })
    titleId: 2701
    frameWidth: 1280
    frameHeight: 840

    // At three bytes to a character, these limits keep an inquiry well below the largest message.
    ColumnLayout {
        objectName: "Obj_List"
        spacing: Theme.padding

        RowLayout {
            ToggleGroup {
                objectName: "kind"

                TabToggle { objectName: "Bt_BugReport"; textId: 7945; checked: true; implicitWidth: 380 }
                TabToggle { objectName: "Bt_Refund"; textId: 7946; implicitWidth: 380 }
            }
            Spacer {}
            IconButton { objectName: "Btn_Info"; icon: "info" }
        }
        ColumnLayout {
            objectName: "Obj_BugReport"

            InputField { id: description; objectName: "description"; placeholderId: 7947; multiline: true; limit: 2000; implicitHeight: 400; Layout.fillWidth: true }
        }
        ColumnLayout {
            objectName: "Obj_Refund"
            visible: false
            spacing: Theme.gap

            FormRow { textId: 7948; InputField { id: date; objectName: "date"; placeholderId: 7949; limit: 20; Layout.fillWidth: true } }
            FormRow { textId: 7950; InputField { id: amount; objectName: "amount"; limit: 20; Layout.fillWidth: true } }
            FormRow { textId: 7951; InputField { id: orderNumber; objectName: "orderNumber"; placeholderId: 7952; limit: 64; Layout.fillWidth: true } }
            FormRow { textId: 6624; InputField { id: reason; objectName: "reason"; placeholderId: 7953; limit: 1000; Layout.fillWidth: true } }
        }
    }
    ColumnLayout {
        objectName: "Obj_Info"
        visible: false
        spacing: Theme.gapLarge

        Paragraph { textId: 7954; Layout.fillWidth: true }
        Button { objectName: "infoBackButton"; icon: "back"; textId: 22 }
    }
    buttons: [
        Button { objectName: "cancelButton"; textId: 13 },
        PrimaryButton { objectName: "sendButton"; textId: 7955 }
    ]
}
