import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_Create_Nickname"
    titleName: "Title"
    closable: false
    spacing: 0

    component Mark: RowLayout {
        property alias icon: sign.icon
        property alias color: sign.color
        property alias textId: words.textId
        property alias textName: words.objectName

        visible: false
        y: 104
        width: parent.width
        height: 84
        spacing: Theme.gap

        Icon { id: sign }
        Paragraph { id: words; color: sign.color; verticalAlignment: Text.AlignVCenter; Layout.fillHeight: true }
    }

    Item {
        objectName: "form"
        implicitHeight: 310
        Layout.fillWidth: true

        RowLayout {
            width: parent.width
            spacing: Theme.gap

            InputField { objectName: "inputfield"; icon: "user"; placeholderId: 6630; limit: 16; size: Theme.largeSize; Layout.fillWidth: true }
            Button { objectName: "checkButton"; textId: 6631 }
        }
        Mark { objectName: "Check_success"; icon: "check"; color: Theme.good; textId: 6632 }
        Mark { objectName: "Check_failed"; icon: "warning"; color: Theme.warning; textName: "failed_text" }
        Mark { objectName: "Check_not"; icon: "info"; color: Theme.accent; textId: 6633 }
        Label { objectName: "Yellowinfo"; y: 204; width: parent.width; height: 40; textId: 6635; centered: true; color: Theme.accent }
        Note { objectName: "info"; width: 880; height: 40; textId: 6634; centered: true }
    }
    Item {
        objectName: "actions"
        implicitHeight: Theme.touch
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap

        Button { objectName: "exitButton"; width: 200; flat: true; icon: "power"; textId: 6621; ink: Theme.muted }
        Button { objectName: "cancelButton"; width: 280; textId: 13 }
        PrimaryButton { objectName: "createButton"; width: 280; textId: 6636 }
    }
}
