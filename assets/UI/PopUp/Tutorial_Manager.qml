import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// The tutorial's instructor and guide panels. The pointers stand over the top bar's buttons, in the top bar's own
// design area, so that each copy covers the button that it stands for.
Overlay {
    id: guide

    property bool onPhone: false
    property bool inBattle: false

    // A ring that spins around the button to press, arrows that light up towards it, and a circle that bounces.
    component Pointer: Item {
        width: 104
        height: 104
        Code.component: "Tuto_PointClick"
        Code.fields: ({ Speed: 120, ArrowDelay: 0.16, StopTime: 1.2, Img_Arrow: ["arrow0", "arrow1", "arrow2"] })

        Icon { objectName: "Img_Circle_OutSide"; anchors.centerIn: parent; icon: "ring"; size: 104; color: Theme.accent }
        Icon {
            objectName: "Img_Circle_InSide"
            Code.components: ({ ClipPlayer: { clips: "Animation/Tutorial" } })
            anchors.centerIn: parent
            icon: "circle"
            size: 44
            color: Theme.accent
        }
        Repeater {
            model: 3
            Icon {
                objectName: "arrow" + index
                Code.components: ({ ClipPlayer: { clips: "Animation/Tutorial" } })
                x: 104 + 8 + (2 - index) * 34
                anchors.verticalCenter: parent.verticalCenter
                icon: "chevron_left"
                size: 48
                color: Theme.accent
                opacity: 0.25
            }
        }
    }
    // A caption beside a pointer.
    component Hint: Rectangle {
        property alias textId: hintText.textId

        width: 560
        height: hintText.implicitHeight + 2 * Theme.gap
        color: Theme.faded(Theme.panel, 0.96)
        border { color: Theme.accent; width: Theme.stroke }
        radius: Theme.radius

        Paragraph { id: hintText; x: Theme.padding; y: Theme.gap; width: parent.width - 2 * Theme.padding; size: Theme.largeSize; bold: true }
    }
    // One explanation of the battle, with the button that leads to the next.
    component Lesson: Item {
        id: lesson

        property alias titleId: lessonTitle.textId
        property alias textId: lessonText.textId
        property alias buttonName: next.objectName
        property alias buttonTextId: next.textId
        property int number
        default property alias demo: demoArea.data

        visible: false
        anchors.fill: parent

        Panel {
            anchors.centerIn: parent
            width: 1040
            spacing: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Heading { text: lesson.number + " / 5"; size: Theme.captionSize; color: Theme.muted }
                Heading { id: lessonTitle; size: Theme.titleSize; Layout.fillWidth: true }
            }
            Rectangle {
                id: demoArea
                color: Theme.well
                clip: true
                implicitHeight: 260
                Layout.fillWidth: true
            }
            Paragraph { id: lessonText; size: Theme.largeSize }
            Item {
                implicitHeight: Theme.touch
                Layout.fillWidth: true

                PrimaryButton { id: next; anchors.right: parent.right; implicitWidth: 320; height: Theme.touch; icon: "chevron_right"; textId: 1675 }
            }
        }
    }

    Code.component: "Tutorial_Manager"

    Item {
        objectName: "BG"
        anchors.fill: parent

        // Dims everything but the instructor and the way on, which alone can be pressed.
        Rectangle { objectName: "dimCover"; visible: false; anchors.fill: parent; color: Theme.faded(Theme.well, 0.72); Code.blocksPointer: true }
        // While the player works the screen below, only its edges are shaded.
        Item {
            objectName: "openCover"
            visible: false
            anchors.fill: parent

            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 180
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.faded(Theme.well, 0) }
                    GradientStop { position: 1; color: Theme.faded(Theme.well, 0.5) }
                }
            }
        }
    }

    Item {
        objectName: "TutorialArray"
        anchors.fill: parent

        Stage {
            objectName: "panel0"
            visible: false

            // The fourth of the top bar's ways from the bottom.
            Touchable {
                id: shopCopy
                objectName: "shopCopyButton"
                x: Theme.margin
                anchors { bottom: parent.bottom; bottomMargin: Theme.margin + 3 * 108 }
                width: 440
                height: 96

                Rectangle { anchors.fill: parent; color: shopCopy.pressed ? Theme.accentWash : Theme.panel; border { color: Theme.accent; width: 3 } }
                Rectangle { width: 10; height: parent.height; color: Theme.accent }
                Icon { x: 32; anchors.verticalCenter: parent.verticalCenter; icon: "shop"; size: 48; color: Theme.accent }
                Heading { textId: 6704; size: 50; anchors { fill: parent; leftMargin: 108; rightMargin: Theme.gap; topMargin: 4 } }
            }
            Pointer { objectName: "shopPointer"; x: shopCopy.x + shopCopy.width + 16; anchors.verticalCenter: shopCopy.verticalCenter }
            Hint { x: shopCopy.x + shopCopy.width + 260; anchors.verticalCenter: shopCopy.verticalCenter; textId: 1660 }
        }
        Stage {
            id: shopStage
            objectName: "panel1"
            visible: false

            // Beside the shop's list, over the preview, so that every offer and the list's own buttons stay in reach:
            // narrow enough to stay right of the list at every aspect.
            Rectangle {
                id: shopGuideBox
                anchors { right: parent.right; rightMargin: Theme.margin; bottom: parent.bottom; bottomMargin: Theme.margin }
                width: 500
                height: shopGuide.implicitHeight + 2 * Theme.padding
                color: Theme.faded(Theme.panel, 0.96)
                border { color: Theme.accent; width: Theme.stroke }
                radius: Theme.radius

                Icon { x: Theme.padding; y: Theme.padding; icon: "info"; color: Theme.accent }
                Paragraph { id: shopGuide; objectName: "shopGuideText"; x: 92; y: Theme.padding; width: parent.width - 92 - Theme.padding; size: Theme.largeSize; bold: true; textId: 1661 }
            }
        }
        Stage {
            id: backStage
            objectName: "panel2"
            visible: false

            // Over the top bar's back button.
            Button {
                id: backCopy
                objectName: "backCopyButton"
                x: Theme.margin
                y: 12
                icon: "back"
                textId: 22
                edge: Theme.accent
            }
            Pointer { objectName: "backPointer"; x: backCopy.x + backCopy.width + 16; anchors.verticalCenter: backCopy.verticalCenter }
            Hint { x: backCopy.x + backCopy.width + 260; anchors.verticalCenter: backCopy.verticalCenter; textId: 1663 }
        }
        Stage {
            objectName: "panel3"
            visible: false

            // Where the top bar's menu keeps its emblem button.
            Button {
                id: emblemCopy
                objectName: "emblemCopyButton"
                captionName: ""
                anchors { right: parent.right; rightMargin: Theme.margin }
                y: Theme.topBar + Theme.gap
                width: 210
                height: 140
                edge: Theme.accent

                Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 22; icon: "medal"; size: 56; color: Theme.accent }
                Heading { x: 8; y: 86; width: parent.width - 16; height: 42; size: 34; centered: true; textId: 6709 }
            }
            Item {
                width: 104
                height: 104
                x: emblemCopy.x - 104 - 16
                anchors.verticalCenter: emblemCopy.verticalCenter

                // Pointing right, at the button.
                Pointer { objectName: "emblemPointer"; anchors.centerIn: parent; transform: Scale { origin.x: 52; xScale: -1 } }
            }
            Hint { anchors { right: emblemCopy.left; rightMargin: 290 } anchors.verticalCenter: emblemCopy.verticalCenter; textId: 1664 }
        }
        Stage {
            id: emblemStage
            objectName: "panel4"
            visible: false

            Panel {
                anchors { right: parent.right; rightMargin: Theme.margin; bottom: parent.bottom; bottomMargin: Theme.margin }
                width: 620
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    Picture { objectName: "emblemPicture"; implicitWidth: 120; implicitHeight: 120; keepsAspect: true }
                    Paragraph { textId: 1665; size: Theme.largeSize; Layout.fillWidth: true }
                }
                PrimaryButton { objectName: "equipEmblemButton"; icon: "check"; textId: 1673; Layout.fillWidth: true; implicitHeight: Theme.touch }
            }
        }
        Stage {
            id: titleStage
            objectName: "panel5"
            visible: false

            Panel {
                anchors { right: parent.right; rightMargin: Theme.margin; bottom: parent.bottom; bottomMargin: Theme.margin }
                width: 620
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    Picture { objectName: "titlePicture"; implicitWidth: 220; implicitHeight: 80; keepsAspect: true }
                    Paragraph { textId: 1666; size: Theme.largeSize; Layout.fillWidth: true }
                }
                PrimaryButton { objectName: "equipTitleButton"; icon: "check"; textId: 1674; Layout.fillWidth: true; implicitHeight: Theme.touch }
            }
        }
        Lesson {
            objectName: "panel6"
            number: 1
            titleId: 1676
            textId: guide.onPhone ? 1677 : 1678
            buttonName: "nextButton6"

            // The stick's knob slides to and fro.
            Picture { anchors.centerIn: parent; width: 200; height: 200; sprite: "Images/Ingame/Ingame_Stick" }
            Picture {
                objectName: "slidingKnob"
                Code.component: "Tuto_PosMove"
                Code.fields: ({ value: 60, Speed: 70, Increase: true })
                x: parent.width / 2 - 30 - 60
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 60
                sprite: "Images/Ingame/Ingame_Knob"
            }
        }
        Lesson {
            objectName: "panel7"
            number: 2
            titleId: 1679
            textId: guide.onPhone ? 1680 : 1681
            buttonName: "nextButton7"

            Picture { anchors.centerIn: parent; width: 180; height: 180; sprite: "Images/Ingame/Ingame_Button" }
            Picture { anchors.centerIn: parent; width: 96; height: 96; sprite: "Images/Ingame/Ingame_Fire" }
        }
        Lesson {
            objectName: "panel8"
            number: 3
            titleId: 1682
            textId: 1683
            buttonName: "nextButton8"

            Item {
                objectName: "aimingDemo"
                anchors.fill: parent
                Code.component: "Tuto_IngameInfo3"
                Code.fields: ({ Speed: 90, value: 0 })

                Icon { objectName: "img_enemy"; x: parent.width / 2 - 50 - 300; y: 70; icon: "user"; size: 100; color: Theme.redTeam }
                Icon { objectName: "aim"; anchors.centerIn: parent; anchors.verticalCenterOffset: -10; icon: "crosshair"; size: 140 }
                ProgressBar { objectName: "slider"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 } width: 480; height: 14 }
            }
        }
        Lesson {
            objectName: "panel9"
            number: 4
            titleId: 1684
            textId: guide.onPhone ? 1685 : 1686
            buttonName: "nextButton9"

            Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: -20; icon: "reload"; size: 120 }
            ProgressBar {
                objectName: "reloadBar"
                Code.component: "Tuto_Slider"
                Code.fields: ({ Speed: 90 })
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
                width: 480
                height: 14
            }
        }
        Lesson {
            objectName: "panel10"
            number: 5
            titleId: 1687
            textId: 1688
            buttonName: "nextButton10"
            buttonTextId: 1689

            Row {
                anchors.centerIn: parent
                spacing: 80
                Repeater {
                    model: 3
                    Icon { icon: "user"; size: 110; color: Theme.redTeam }
                }
            }
        }
        Item {
            objectName: "panel11"
            visible: false
            anchors.fill: parent

            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -220 }
                width: parent.width
                height: 140
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.faded(Theme.backdrop, 0) }
                    GradientStop { position: 0.3; color: Theme.faded(Theme.backdrop, 0.9) }
                    GradientStop { position: 0.7; color: Theme.faded(Theme.backdrop, 0.9) }
                    GradientStop { position: 1; color: Theme.faded(Theme.backdrop, 0) }
                }

                Heading { anchors { fill: parent; leftMargin: 200; rightMargin: 200; topMargin: 8 } textId: 1690; size: 84; centered: true; color: Theme.accent }
            }
        }
        Item {
            objectName: "panel12"
            visible: false
            anchors.fill: parent

            Panel {
                anchors.centerIn: parent
                width: 960
                spacing: Theme.gap

                Icon { icon: "trophy"; size: 120; color: Theme.accent; Layout.alignment: Qt.AlignHCenter }
                Heading { textId: 1691; size: Theme.titleSize; centered: true; Layout.fillWidth: true }
                Paragraph { textId: 1692; size: Theme.largeSize; horizontalAlignment: Text.AlignHCenter }
                PrimaryButton { objectName: "lobbyButton"; icon: "home"; textId: 1693; implicitHeight: Theme.touch; Layout.fillWidth: true }
            }
        }
    }

    // The instructor, with the stage's bubble; a tap anywhere on them goes on.
    Stage {
        Touchable {
            id: instructor
            objectName: "Instructor_Img"
            visible: false
            x: (parent.width - width) / 2
            anchors { bottom: parent.bottom }
            width: 1320
            height: 440

            Picture { x: 0; y: 0; width: 400; height: 440; sprite: "Images/Tutorial/Instructor" }
            Rectangle {
                x: 420
                y: 60
                width: 900
                height: 280
                color: instructor.pressed ? Theme.raised : Theme.faded(Theme.panel, 0.97)
                border { color: Theme.accent; width: 3 }
                radius: Theme.radius

                Rectangle { x: -16; y: 120; width: 32; height: 32; rotation: 45; color: parent.color; border { color: Theme.accent; width: 3 } }
                Rectangle { x: 3; y: 110; width: 24; height: 52; color: parent.color }
                Heading { x: Theme.padding; y: 16; width: 400; height: 48; textId: 1668; size: Theme.captionSize; color: Theme.accent }
                Paragraph { objectName: "SpeechBubble"; x: Theme.padding; y: 72; width: parent.width - 2 * Theme.padding; height: 140; size: Theme.largeSize }
                Row {
                    anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                    spacing: Theme.gapSmall

                    Note { textId: 1671; anchors.verticalCenter: parent.verticalCenter }
                    Icon { icon: "chevron_right"; size: 40; color: Theme.accent }
                }
            }
        }
    }

    // Always at hand, and never on what the guide points at: in a battle under the player's name; on the shop's
    // page just above the guide's box, over the preview; on the emblems' page in the corner under the emblem on show;
    // on the main page in the band between the player's card and the menu; while the back button is pointed at, in
    // the corner over the shop's preview.
    Stage {
        Button {
            readonly property bool onEmblems: emblemStage.visible || titleStage.visible

            objectName: "giveUpButton"
            x: guide.inBattle || onEmblems || !(shopStage.visible || backStage.visible) ? Theme.margin
                                                                                       : parent.width - width - Theme.margin
            y: guide.inBattle ? 120
                              : shopStage.visible ? shopGuideBox.y - height - Theme.gap
                                                  : onEmblems || backStage.visible ? parent.height - height - Theme.margin
                                                                                   : Theme.topBar + Theme.gap + 288 + 2
            icon: "exit"
            textId: 1672
            implicitWidth: 400
        }
    }

    Item {
        objectName: "NoticeUI"
        visible: false
        anchors.fill: parent

        Rectangle { anchors.fill: parent; color: Theme.dimmer; Code.blocksPointer: true }
        Panel {
            anchors.centerIn: parent
            width: 900
            spacing: Theme.gap

            Heading { objectName: "Title"; size: Theme.titleSize; Layout.fillWidth: true }
            Paragraph { objectName: "text"; size: Theme.largeSize }
            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                Button { objectName: "stopButton"; icon: "exit"; textId: 1694; implicitHeight: Theme.touch; Layout.fillWidth: true }
                PrimaryButton { objectName: "continueButton"; icon: "play"; textId: 1695; implicitHeight: Theme.touch; Layout.fillWidth: true }
            }
        }
    }
}
