import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Page {
    // A tab or a choice: its mark is child 0 and its label child 1, which the screen lights.
    component Choice: Touchable {
        id: choice

        property alias textId: label.textId
        property alias text: label.text
        property bool selected: false

        implicitWidth: 220
        implicitHeight: Theme.touch

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: choice.pressed ? Theme.well : choice.hovered ? Theme.hover : choice.selected ? Theme.raised : Theme.panel }
                GradientStop { position: 1; color: choice.selected ? "#453B26" : choice.hovered ? Theme.hover : Theme.panel }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.line }
        }
        Rectangle { objectName: "mark"; visible: false; anchors.bottom: parent.bottom; width: parent.width; height: 5; color: Theme.accent }
        Heading { id: label; objectName: "label"; anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap } size: Theme.captionSize; centered: true; color: Theme.muted }
    }
    // The captions above a list's rows.
    component Heads: Item {
        default property alias cells: cells.data

        Layout.fillWidth: true
        implicitHeight: 44
        Cells { id: cells }
    }
    // One figure of the clan's record, large enough to read at a glance, over what it counts. Each has a row of its own
    // as tall as its line, so that a language with tall letters makes the tile taller rather than the two meet.
    component Fact: Rectangle {
        property alias textId: caption.textId
        property alias valueName: value.objectName
        property alias valueSize: value.size
        // Names keep their letters' case; the condensed capitals are for numbers.
        property alias valueFace: value.face

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        implicitHeight: Math.max(104, lines.implicitHeight + 2 * Theme.gapSmall)
        radius: Theme.radius
        color: Theme.faded(Theme.raised, 0.7)
        border { color: Theme.edge; width: Theme.stroke }

        // The figure at the top and what it counts at the bottom, so that the captions of a row stand in line.
        ColumnLayout {
            id: lines
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: Theme.gapSmall; bottomMargin: Theme.gapSmall }
            spacing: 0

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: value.implicitHeight

                Heading { id: value; width: parent.width; size: Theme.headingSize }
                // The record's values stay empty until the player asks for them.
                Heading { visible: value.text === ""; text: "-"; size: Theme.headingSize; color: Theme.faint }
            }
            Note { id: caption }
        }
    }
    // The figures of a record, two a row.
    component Figures: GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gapSmall
    }
    // Where a clan's picture would stand: its first letter on a shield.
    component Crest: Item {
        property string name
        property int letterSize: 40

        implicitWidth: 88
        implicitHeight: 88
        Icon { anchors.fill: parent; icon: "shield"; color: Theme.accent }
        Heading { anchors { fill: parent; margins: parent.width * 0.23; topMargin: parent.height * 0.19 } text: name.charAt(0); size: letterSize; centered: true; color: Theme.accent }
    }
    component Stepper: RowLayout {
        property alias textId: caption.textId
        property string stem

        Layout.fillWidth: true
        spacing: Theme.gap
        Note { id: caption; Layout.preferredWidth: 260 }
        IconButton { objectName: stem + "Left"; icon: "chevron_left" }
        Label { objectName: "ui" + stem.charAt(0).toUpperCase() + stem.slice(1); centered: true; bold: true; Layout.fillWidth: true }
        IconButton { objectName: stem + "Right"; icon: "chevron_right" }
    }

    Code.component: "LobbyClanUI"
    titleId: 1500

    Item {
        objectName: "joinClanModule"
        anchors.fill: parent

        Row {
            id: joinTabs
            objectName: "joinTaps"
            spacing: Theme.gapSmall
            Choice { objectName: "findTab"; textId: 7470; implicitWidth: 320 }
            Choice { objectName: "createTab"; textId: 7471; implicitWidth: 320 }
        }
        Item {
            objectName: "joinModules"
            anchors { fill: parent; topMargin: Theme.touch + Theme.padding }

            ColumnLayout {
                objectName: "findModule"
                anchors.fill: parent
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true
                    InputField { objectName: "searchClanName"; icon: "search"; placeholderId: 7472; limit: 12; Layout.fillWidth: true }
                    PrimaryButton { objectName: "searchButton"; icon: "search"; textId: 7473; implicitWidth: 260 }
                    Button { objectName: "refreshButton"; icon: "refresh"; textId: 7474; implicitWidth: 260 }
                }
                Heads {
                    Item { implicitWidth: 56 }
                    Note { textId: 7475; Layout.fillWidth: true }
                    Note { textId: 7476; Layout.preferredWidth: 300 }
                    Note { textId: 7477; Layout.preferredWidth: 140 }
                    Note { textId: 7478; Layout.preferredWidth: 280 }
                    Note { textId: 7479; Layout.preferredWidth: 140 }
                    Item { implicitWidth: 220 }
                }
                ScrollList { objectName: "joinList"; contentName: "joinContent"; emptyTextId: 7481; emptyIcon: "clan"; Layout.fillWidth: true; Layout.fillHeight: true }
            }
            Item {
                objectName: "createModule"
                visible: false
                anchors.fill: parent

                Panel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, 1280)
                    titleId: 7471

                    FormRow {
                        textId: 7475
                        captionWidth: 300
                        InputField { id: newName; objectName: "createClanName"; icon: "clan"; placeholderId: 7480; limit: 24; Layout.fillWidth: true }
                        // The crest the new clan will wear, from its first letter as it is typed.
                        Crest { name: newName.text; opacity: newName.text === "" ? 0.35 : 1 }
                    }
                    Note { textId: 7482; Layout.leftMargin: 300 + Theme.padding }
                    FormRow {
                        textId: 7478
                        captionWidth: 300
                        Flow {
                            objectName: "limitGradeTaps"
                            spacing: Theme.gapSmall
                            Layout.fillWidth: true
                            Choice { objectName: "limitGrade0"; textId: 51; implicitWidth: 250 }
                            Choice { objectName: "limitGrade1"; textId: 56; implicitWidth: 250 }
                            Choice { objectName: "limitGrade2"; textId: 59; implicitWidth: 250 }
                            Choice { objectName: "limitGrade3"; textId: 63; implicitWidth: 250 }
                            Choice { objectName: "limitGrade4"; textId: 66; implicitWidth: 330 }
                        }
                    }
                    FormRow {
                        textId: 7483
                        captionWidth: 300
                        Flow {
                            objectName: "joinKindTaps"
                            spacing: Theme.gapSmall
                            Layout.fillWidth: true
                            Choice { objectName: "joinKind0"; textId: 1507; implicitWidth: 380 }
                            Choice { objectName: "joinKind1"; textId: 1518; implicitWidth: 380 }
                        }
                    }
                    RowLayout {
                        spacing: Theme.padding
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.gap
                        Note { textId: 7484; Layout.fillWidth: true }
                        PrimaryButton { objectName: "createButton"; icon: "clan"; textId: 7485; implicitWidth: 420 }
                    }
                }
            }
        }
    }

    Item {
        objectName: "hasClanModule"
        visible: false
        anchors.fill: parent

        Item {
            id: side
            // The applicants' tab shows none of the pages, and its list then takes the whole width.
            readonly property bool shown: info.visible || record.visible || grading.visible

            width: 560
            height: parent.height

            Panel {
                id: info
                objectName: "infoPage"
                width: parent.width

                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true
                    Crest {
                        name: clanName.text
                        Picture { objectName: "clanMark"; visible: false; anchors.fill: parent }
                    }
                    // The name fits itself between 24 and 30 pixels.
                    Heading { id: clanName; objectName: "clanName"; size: 30; minimumPixelSize: 24; Layout.fillWidth: true }
                }
                Figures {
                    Fact { textId: 7476; valueName: "clanMaster"; valueSize: Theme.largeSize; valueFace: Theme.bodyFace; Layout.columnSpan: 2 }
                    Fact { textId: 7502; valueName: "clanRanking" }
                    Fact { textId: 7503; valueName: "clanClanPoint" }
                    Fact { textId: 7477; valueName: "clanMemberCnt" }
                    Fact { textId: 7513; valueName: "clanTotalGames" }
                    Fact { textId: 7514; valueName: "clanWinCnt" }
                    Fact { textId: 7515; valueName: "clanLoseCnt" }
                }
            }
            Panel {
                id: record
                objectName: "recordPage"
                visible: false
                width: parent.width
                titleId: 7488

                Figures {
                    Fact { textId: 7502; valueName: "recordRanking" }
                    Fact { textId: 7513; valueName: "recordTotalGames" }
                    Fact { textId: 7514; valueName: "recordWinCnt" }
                    Fact { textId: 7515; valueName: "recordLoseCnt" }
                    Fact { textId: 7516; valueName: "recordKD" }
                    Fact { textId: 7517; valueName: "recordAR" }
                }
            }
            Panel {
                id: grading
                objectName: "gradingPage"
                visible: false
                width: parent.width
                titleId: 7490

                Paragraph { textId: 7522; color: Theme.muted; Layout.fillWidth: true }
                ColumnLayout {
                    objectName: "gradingTaps"
                    spacing: Theme.gapSmall
                    Layout.fillWidth: true
                    Choice { objectName: "toMaster"; textId: 7518; Layout.fillWidth: true }
                    Choice { objectName: "toOfficer"; textId: 7519; Layout.fillWidth: true }
                    Choice { objectName: "toMember"; textId: 7520; Layout.fillWidth: true }
                    Choice { objectName: "toExpel"; textId: 7521; Layout.fillWidth: true }
                }
                PrimaryButton { objectName: "gradeButton"; icon: "check"; textId: 7523; Layout.fillWidth: true }
            }
        }

        Item {
            anchors { fill: parent; leftMargin: side.shown ? side.width + Theme.padding : 0 }

            Row {
                spacing: Theme.gapSmall
                Choice { objectName: "clanTab0"; textId: 7486; implicitWidth: 200 }
                Choice { objectName: "clanTab1"; textId: 7477; implicitWidth: 200 }
                Choice { objectName: "clanTab2"; textId: 7488; implicitWidth: 200 }
                Choice { objectName: "clanTab3"; textId: 7489; implicitWidth: 200 }
                Row {
                    objectName: "masterTaps"
                    visible: false
                    spacing: Theme.gapSmall
                    Choice { objectName: "clanTab4"; textId: 7490; implicitWidth: 200 }
                    Choice { objectName: "clanTab5"; textId: 7491; implicitWidth: 200 }
                }
            }

            Item {
                objectName: "clanModules"
                anchors { fill: parent; topMargin: Theme.touch + Theme.padding }

                ColumnLayout {
                    objectName: "infoModule"
                    anchors.fill: parent
                    spacing: Theme.padding

                    ColumnLayout {
                        objectName: "masterPage"
                        visible: false
                        spacing: Theme.gap
                        Layout.fillWidth: true

                        Row {
                            objectName: "manageTaps"
                            spacing: Theme.gapSmall
                            Choice { objectName: "manageTopic"; textId: 7492; implicitWidth: 300 }
                            Choice { objectName: "manageJoining"; textId: 7495; implicitWidth: 300 }
                            Choice { objectName: "manageClosing"; textId: 7497; implicitWidth: 300 }
                        }
                        Item {
                            objectName: "manageModules"
                            Layout.fillWidth: true
                            // As tall as the module shown, which leaves the rest of the column to the clan's crest.
                            implicitHeight: Math.max(topicModule.visible ? topicModule.height : 0, joiningModule.visible ? joiningModule.height : 0,
                                                     closingModule.visible ? closingModule.height : 0)

                            Panel {
                                id: topicModule
                                objectName: "topicModule"
                                width: parent.width

                                FormRow {
                                    textId: 7492
                                    InputField { id: topicField; objectName: "clanNotice"; placeholderId: 7493; limit: 120; Layout.fillWidth: true }
                                    Button { objectName: "topicButton"; icon: "check"; textId: 7494; implicitWidth: 220 }
                                }
                                FormRow {
                                    textId: 7496
                                    InputField { objectName: "clanAnnouncement"; placeholderId: 7498; limit: 120; Layout.fillWidth: true }
                                    Button { objectName: "recruitButton"; icon: "check"; textId: 7494; implicitWidth: 220 }
                                }
                                // The topic as the members' info tab shows it, while it is written.
                                Divider { Layout.topMargin: Theme.gap }
                                Note { textId: 7548; capitals: true; color: Theme.accent; Layout.fillWidth: true }
                                RowLayout {
                                    spacing: Theme.gap
                                    Layout.fillWidth: true
                                    Icon { icon: "notice"; color: Theme.accent; Layout.alignment: Qt.AlignTop }
                                    Paragraph {
                                        text: topicField.text !== "" ? topicField.text : Ui.text(1563, false, false, Ui.language)
                                        size: Theme.largeSize
                                        color: topicField.text !== "" ? Theme.text : Theme.muted
                                        Layout.fillWidth: true
                                    }
                                }
                            }
                            Panel {
                                id: joiningModule
                                objectName: "joiningModule"
                                visible: false
                                width: parent.width

                                Stepper { textId: 7483; stem: "joinKind" }
                                Stepper { textId: 7478; stem: "limitGrade" }
                                Button { objectName: "changeBaseInfoButton"; icon: "check"; textId: 7494; Layout.alignment: Qt.AlignRight; implicitWidth: 300 }
                            }
                            Panel {
                                id: closingModule
                                objectName: "closingModule"
                                visible: false
                                width: parent.width

                                Paragraph { textId: 7499; color: Theme.muted; Layout.fillWidth: true }
                                Button { objectName: "deleteButton"; icon: "trash"; textId: 7497; ink: Theme.redTeam; Layout.alignment: Qt.AlignRight; implicitWidth: 360 }
                            }
                        }
                    }
                    Panel {
                        objectName: "normalPage"
                        titleId: 7492
                        Layout.fillWidth: true

                        RowLayout {
                            spacing: Theme.gap
                            Layout.fillWidth: true
                            Icon { icon: "notice"; color: Theme.accent; Layout.alignment: Qt.AlignTop }
                            Paragraph { objectName: "uiClanNotice"; size: Theme.largeSize; Layout.fillWidth: true }
                        }
                    }
                    // The room under the topic carries the clan's crest and name, as a banner over its home.
                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Column {
                            anchors.centerIn: parent
                            visible: parent.height > 300
                            spacing: Theme.gap
                            opacity: 0.5
                            Crest { name: clanName.text; letterSize: 100; width: 220; height: 220; anchors.horizontalCenter: parent.horizontalCenter }
                            Heading { text: clanName.text; size: Theme.headingSize; color: Theme.accent; anchors.horizontalCenter: parent.horizontalCenter }
                        }
                    }
                    Button { objectName: "quitButton"; icon: "exit"; textId: 7500; Layout.alignment: Qt.AlignRight; implicitWidth: 360 }
                }
                ColumnLayout {
                    objectName: "memberModule"
                    visible: false
                    anchors.fill: parent
                    spacing: Theme.gapSmall

                    Heads {
                        Item { implicitWidth: 64 }
                        Item { implicitWidth: 56 }
                        Note { textId: 7501; Layout.fillWidth: true }
                        Note { textId: 7537; Layout.preferredWidth: 200 }
                        Note { textId: 7505; Layout.preferredWidth: 240 }
                        Note { textId: 7506; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 120 }
                    }
                    ScrollList { objectName: "memberList"; contentName: "memberContent"; emptyTextId: 7507; emptyIcon: "users"; Layout.fillWidth: true; Layout.fillHeight: true }
                }
                Item {
                    objectName: "recordModule"
                    visible: false
                    anchors.fill: parent

                    EmptyLine {
                        objectName: "recordIntro"
                        anchors.fill: parent
                        icon: "chart"
                        textId: 7508
                        Button { objectName: "recordButton"; icon: "chart"; textId: 7509; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height / 4 } implicitWidth: 420 }
                    }
                    Panel {
                        objectName: "recordBest"
                        visible: false
                        width: parent.width
                        titleId: 7510

                        GridLayout {
                            columns: 2
                            columnSpacing: Theme.gap
                            rowSpacing: Theme.gap
                            Layout.fillWidth: true
                            Repeater {
                                model: [[7511, "Rifle", "rifle"], [7512, "Sniper", "scope"], [7524, "Grenade", "grenade"], [7525, "Assist", "hand"]]
                                Rectangle {
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    implicitHeight: 132
                                    radius: Theme.radius
                                    color: Theme.faded(Theme.raised, 0.7)
                                    border { color: Theme.edge; width: Theme.stroke }

                                    Rectangle {
                                        x: Theme.gap
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 80
                                        height: 80
                                        radius: 40
                                        color: Theme.accentWash
                                        Icon { anchors.centerIn: parent; icon: modelData[2]; color: Theme.accent }
                                    }
                                    Column {
                                        x: 80 + 2 * Theme.gap
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: parent.width - x - Theme.gap
                                        Note { textId: modelData[0]; width: parent.width }
                                        Label { objectName: "record" + modelData[1] + (modelData[1] === "Assist" ? "Player" : "Killer"); size: Theme.largeSize; bold: true; width: parent.width }
                                        Heading { objectName: "record" + modelData[1] + (modelData[1] === "Assist" ? "PlayCnt" : "KillCnt"); size: Theme.captionSize; color: Theme.accent; width: parent.width }
                                    }
                                }
                            }
                        }
                    }
                }
                Item {
                    objectName: "rankingModule"
                    visible: false
                    anchors.fill: parent

                    ColumnLayout {
                        objectName: "rankingBoard"
                        anchors.fill: parent
                        spacing: Theme.gapSmall

                        Heads {
                            Note { textId: 7502; centered: true; Layout.preferredWidth: 110 }
                            Item { implicitWidth: 56 }
                            Note { textId: 7475; Layout.fillWidth: true }
                            Note { textId: 7477; Layout.preferredWidth: 160 }
                            Note { textId: 7503; Layout.preferredWidth: 200 }
                            Note { textId: 7504; Layout.preferredWidth: 260 }
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: Theme.touch
                            color: Theme.faded(Theme.accentWash, 0.8)
                            border { color: Theme.accent; width: Theme.stroke }
                            Cells {
                                Heading { objectName: "rankingRanking"; centered: true; Layout.preferredWidth: 110 }
                                Crest { name: ownName.text; implicitWidth: 56; implicitHeight: 56 }
                                Label { id: ownName; objectName: "rankingClanName"; bold: true; Layout.fillWidth: true }
                                Label { objectName: "rankingMemberCnt"; Layout.preferredWidth: 160 }
                                Label { objectName: "rankingPoint"; Layout.preferredWidth: 200 }
                                Label { objectName: "rankingRecord"; Layout.preferredWidth: 260 }
                            }
                        }
                        ScrollList { objectName: "rankingList"; contentName: "rankingContent"; Layout.fillWidth: true; Layout.fillHeight: true }
                    }
                    EmptyLine { objectName: "rankingEmpty"; visible: false; anchors.fill: parent; icon: "trophy"; textId: 7526 }
                }
                Item { objectName: "gradingModule"; visible: false; anchors.fill: parent }
                ColumnLayout {
                    objectName: "applyModule"
                    visible: false
                    anchors.fill: parent
                    spacing: Theme.gapSmall

                    Heads {
                        Item { implicitWidth: 64 }
                        Item { implicitWidth: 56 }
                        Note { textId: 7501; Layout.fillWidth: true }
                        Note { textId: 7527; Layout.preferredWidth: 220 }
                        Item { implicitWidth: 2 * 200 + Theme.gap }
                    }
                    ScrollList { objectName: "applyList"; contentName: "applyContent"; emptyTextId: 7528; emptyIcon: "user_add"; Layout.fillWidth: true; Layout.fillHeight: true }
                }
            }
        }
    }

    Prototype {
        ListRow {
            objectName: "itemObj"
            Code.component: "ClanRecruitOBJ"
            implicitHeight: 96

            Rectangle { objectName: "clan_member_select"; visible: false; width: 8; height: parent.height; color: Theme.accent }
            Cells {
                objectName: "Recruit"
                Crest { name: recruitName.text; implicitWidth: 56; implicitHeight: 56 }
                Label { id: recruitName; objectName: "clan_name"; bold: true; Layout.fillWidth: true }
                Label { objectName: "clan_master_name"; color: Theme.muted; Layout.preferredWidth: 300 }
                Label { objectName: "clan_member_count"; Layout.preferredWidth: 140 }
                Label { objectName: "clan_limit_grade"; Layout.preferredWidth: 280 }
                Label { objectName: "clan_join_kind"; Layout.preferredWidth: 140 }
                Button { objectName: "joinButton"; icon: "user_add"; textId: 7529; implicitWidth: 220 }
            }
            Cells {
                objectName: "ApplyMember"
                visible: false
                Picture { objectName: "apply_member_rank"; implicitWidth: 64; implicitHeight: 64 }
                Picture { objectName: "apply_member_country"; implicitWidth: 56; implicitHeight: 40 }
                Label { objectName: "apply_member_nickname"; bold: true; Layout.fillWidth: true }
                Label { objectName: "apply_member_date"; color: Theme.muted; Layout.preferredWidth: 220 }
                Button { objectName: "Accept_Button"; icon: "check"; textId: 7530; ink: Theme.good; implicitWidth: 200 }
                Button { objectName: "Reject_Button"; icon: "close"; textId: 7531; implicitWidth: 200 }
            }
            Cells {
                objectName: "ClanMember"
                visible: false
                Picture { objectName: "clan_member_rank"; implicitWidth: 64; implicitHeight: 64 }
                Picture { objectName: "clan_member_country"; implicitWidth: 56; implicitHeight: 40 }
                Label { objectName: "clan_member_nickname"; bold: true; Layout.fillWidth: true }
                Label { objectName: "clan_member_gradeinclan"; Layout.preferredWidth: 200 }
                RowLayout {
                    spacing: Theme.gapSmall
                    // A row in a row would share out the spare width like the nickname, and so stray from its head.
                    Layout.fillWidth: false
                    Layout.preferredWidth: 240
                    Layout.maximumWidth: 240
                    // Green while the member is on a channel; the place reads as the offline text otherwise.
                    Rectangle { width: 14; height: 14; radius: 7; color: place.offline ? Theme.faint : Theme.good }
                    Label {
                        id: place
                        readonly property bool offline: text === Ui.text(1557, false, false, Ui.language)
                        objectName: "clan_member_server"
                        color: offline ? Theme.muted : Theme.good
                        Layout.fillWidth: true
                    }
                }
                Label { objectName: "clan_member_KDA"; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 120 }
            }
            Cells {
                objectName: "Ranking"
                visible: false
                Heading { objectName: "ranking_clan_ranking"; centered: true; Layout.preferredWidth: 110 }
                Crest { name: rankedName.text; implicitWidth: 56; implicitHeight: 56 }
                Label { id: rankedName; objectName: "ranking_clan_name"; bold: true; Layout.fillWidth: true }
                Label { objectName: "ranking_clan_member_count"; Layout.preferredWidth: 160 }
                Label { objectName: "ranking_clan_rank_point"; Layout.preferredWidth: 200 }
                Label { objectName: "ranking_clan_record"; Layout.preferredWidth: 260 }
            }
        }
    }
}
