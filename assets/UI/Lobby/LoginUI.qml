import QtQuick
import QtQuick.Layouts
import Engine
import Kit
import "../Title"

Overlay {
    Code.component: "LoginUI"

    Stage {
        ActionColumn {
            Busy { objectName: "signingIn"; visible: false; textId: 6605 }
            PrimaryButton {
                id: start
                objectName: "startButton"
                visible: false
                width: parent.width
                height: 128

                Item {
                    objectName: "face"
                    anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }

                    Icon { objectName: "leftMark"; icon: "chevron_right"; color: start.ink; anchors.verticalCenter: parent.verticalCenter }
                    Icon { objectName: "rightMark"; icon: "chevron_left"; color: start.ink; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
                    Picture {
                        objectName: "caption"
                        anchors { fill: parent; topMargin: 6 }
                        color: start.ink

                        Heading { anchors.fill: parent; textId: 6604; size: 76; centered: true; color: parent.color; font.letterSpacing: 6 }
                    }
                }
            }
            Button { objectName: "appleButton"; visible: false; width: parent.width; height: 100; icon: "mark_apple"; textId: 6603 }
            PrimaryButton { objectName: "googleButton"; visible: false; width: parent.width; height: 100; size: Theme.captionSize; icon: "mark_google"; textId: 6601 }
            Button { objectName: "facebookButton"; visible: false; width: parent.width; height: 100; icon: "mark_facebook"; textId: 6602 }
            RowLayout {
                objectName: "typedLogin"
                visible: false
                width: parent.width
                spacing: Theme.gap

                InputField { objectName: "id"; placeholderId: 6606; limit: 64; Layout.fillWidth: true }
                IconButton { objectName: "typedLoginButton"; icon: "forward" }
            }
        }
        IconButton { objectName: "quitButton"; icon: "power"; anchors { top: parent.top; right: parent.right; margins: Theme.margin } }
    }
}
