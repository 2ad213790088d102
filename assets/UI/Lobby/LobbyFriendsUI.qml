import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Page {
    id: page

    property bool hasFacebook: false
    property bool signedInByFacebook: false

    component People: ScrollList { anchors { fill: parent; rightMargin: side.width + Theme.gapLarge } emptyIcon: "users" }
    // A way of signing in, with the mark its sign-in button carries.
    component Account: Rectangle {
        property alias text: name.text
        property alias icon: mark.icon

        implicitWidth: mark.width + name.implicitWidth + 3 * Theme.gapSmall + 8
        implicitHeight: 48
        radius: 24
        color: Theme.raised
        Icon { id: mark; x: Theme.gapSmall + 4; anchors.verticalCenter: parent.verticalCenter; size: 30 }
        Label { id: name; anchors { left: mark.right; leftMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter } size: Theme.smallSize; bold: true; bestFit: false }
    }

    Code.component: "LobbyFriendsUI"
    titleId: 6707
    header: ToggleGroup {
        objectName: "tabs"
        TabToggle { objectName: "tab1"; textId: 7410; checked: true; implicitWidth: 280 }
        TabToggle { id: facebookTab; objectName: "tab2"; text: "Facebook"; implicitWidth: 280 }
        TabToggle {
            objectName: "tab3"
            textId: 7411
            implicitWidth: 280
            Badge { objectName: "alarmObj"; visible: false; anchors { right: parent.right; top: parent.top; margins: 12 } }
        }
    }

    People { id: friends; objectName: "QVUContent"; emptyTextId: 7412 }
    People { objectName: "FBContent"; visible: false; emptyTextId: 7413 }
    People { objectName: "friRequest"; visible: false; emptyTextId: 7414 }
    EmptyLine { anchors.fill: friends; visible: facebookTab.checked && !page.hasFacebook; icon: "link"; textId: 7415 }

    ColumnLayout {
        id: side
        anchors.right: parent.right
        width: 500
        spacing: Theme.padding

        Panel {
            titleId: 7416
            Layout.fillWidth: true
            InputField { objectName: "searchInputField"; icon: "search"; placeholderId: 7417; limit: 16; Layout.fillWidth: true }
            PrimaryButton { objectName: "searchButton"; textId: 7418; Layout.fillWidth: true }
            Button { objectName: "shareButton"; icon: "share"; textId: 7419; Layout.fillWidth: true }
        }
        Panel {
            titleId: 7420
            Layout.fillWidth: true
            Row {
                spacing: Theme.gapSmall
                Account { objectName: "Google"; icon: "mark_google"; text: "Google" }
                Account { objectName: "Apple"; icon: "mark_apple"; text: "Apple" }
                Account { objectName: "Bfacebook"; icon: "mark_facebook"; text: "Facebook" }
            }
            Item {
                visible: !page.hasFacebook
                implicitHeight: Theme.touch
                Layout.fillWidth: true
                Button { objectName: "facebookLoginButton"; anchors.fill: parent; icon: "link"; textId: 7421 }
            }
            Item {
                visible: page.hasFacebook && !page.signedInByFacebook
                implicitHeight: Theme.touch
                Layout.fillWidth: true
                Button { objectName: "facebookLogoutButton"; anchors.fill: parent; textId: 7422 }
            }
        }
    }

    Prototype {
        Rectangle {
            id: row

            // Only a friend's row tells whether the friend is on line; a request's row carries no state of its sender.
            readonly property bool online: defaultButtons.visible && !logOff.visible

            objectName: "FriOBJ"
            Code.component: "FriendsInfoOBJ"
            width: parent ? parent.width : 0
            height: 112
            radius: Theme.radius
            border { color: Theme.edge; width: Theme.stroke }
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.raised }
                GradientStop { position: 1; color: Theme.faded(Theme.panel, 0.9) }
            }

            // Lit down its edge while the friend is on line.
            Rectangle { width: 6; height: parent.height; color: row.online ? Theme.good : Theme.line }
            Cells {
                objectName: "QVU"
                Item {
                    implicitWidth: 72
                    implicitHeight: 72
                    Picture { objectName: "Urank"; anchors.fill: parent }
                    Rectangle {
                        objectName: "onlineMark"
                        visible: defaultButtons.visible
                        anchors { right: parent.right; bottom: parent.bottom }
                        width: 22
                        height: 22
                        radius: 11
                        color: row.online ? Theme.good : Theme.faint
                        border { color: Theme.panel; width: 3 }
                    }
                }
                Picture { objectName: "Uemble"; implicitWidth: 64; implicitHeight: 64 }
                Label { objectName: "Uname"; size: Theme.largeSize; bold: true; color: logOff.visible ? Theme.muted : Theme.text; Layout.fillWidth: true }
                Picture { objectName: "Utitle"; implicitWidth: 200; implicitHeight: 52 }
                Badge { id: logOff; objectName: "LogOff"; textId: 7423; color: Theme.well; ink: Theme.muted }
                Row {
                    id: defaultButtons
                    objectName: "QVUgridBtnDefault"
                    spacing: Theme.gapSmall
                    Button { objectName: "profileButton"; textId: 7424; width: 190 }
                    Button { objectName: "whisperButton"; textId: 7405; width: 190 }
                }
                Row {
                    objectName: "QVUgridBtnReceive"
                    spacing: Theme.gapSmall
                    Button { objectName: "acceptButton"; icon: "check"; textId: 7425; ink: Theme.good }
                    Button { objectName: "refuseButton"; icon: "close"; textId: 7426 }
                }
                Row {
                    objectName: "QVUgridBtnDelete"
                    IconButton { objectName: "deleteButton"; icon: "user_remove"; ink: Theme.muted }
                }
            }
            Cells {
                objectName: "Facebook"
                visible: false
                Picture { objectName: "pic"; implicitWidth: 80; implicitHeight: 80 }
                Label { objectName: "nickname"; size: Theme.largeSize; bold: true; Layout.fillWidth: true }
                Button { objectName: "facebookProfileButton"; textId: 7424; implicitWidth: 190 }
            }
        }
    }
}
