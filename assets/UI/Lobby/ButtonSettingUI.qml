import QtQuick
import QtQuick.Layouts
import Engine
import Kit
import "../InGame"

// The touch layout laid out as the battle has it. Frames and places are the HUD's, so that this arrangement is the
// default one of every battle.
Overlay {
    id: editor

    // The controls keep clear of the half where the chosen button stands.
    property bool controlsOnLeft: false

    // One button as it will stand in battle: its face, its selection frame and the mark of a hidden button, in that order.
    component Editable: ButtonSpot {
        id: editable

        property int nameId
        property bool anchoredRight: false
        default property alias face: faceItem.data

        Code.component: "ButtonSettingDrag"
        Code.fields: ({ type: kind, nameIdx: nameId, isAnchor: anchoredRight })

        Item { id: faceItem; objectName: "face"; anchors.fill: parent }
        Rectangle {
            objectName: "selection"
            visible: false
            anchors { fill: parent; margins: -10 }
            color: "transparent"
            border { color: Theme.accent; width: 4 }
            radius: Theme.radius
        }
        Item {
            objectName: "hiddenMark"
            visible: false
            anchors.fill: parent

            Rectangle { anchors.fill: parent; radius: Math.min(width, height) / 2; color: Theme.faded(Theme.well, 0.7) }
            Icon { anchors.centerIn: parent; icon: "eye_off"; size: Math.min(editable.width, editable.height) * 0.45; color: Theme.warning }
        }
    }
    component Round: Editable {
        id: round

        property string icon

        anchoredRight: true
        Picture { anchors.fill: parent; sprite: "Images/Ingame/Ingame_Button" }
        Icon { anchors.centerIn: parent; icon: round.icon; size: round.width * 0.5 }
    }
    component Bar: Editable {
        property alias textId: barCaption.textId

        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: Math.min(parent.height, 56)
            color: Theme.glass
            border { color: Theme.line; width: Theme.stroke }

            Label { id: barCaption; anchors { fill: parent; leftMargin: 16; rightMargin: 16 } size: 22; bold: true; centered: true; verticalAlignment: Text.AlignVCenter }
        }
    }
    component Step: IconButton { implicitWidth: Theme.touch; implicitHeight: Theme.touch }
    component Percent: Heading { Layout.preferredWidth: 84; size: Theme.captionSize; color: Theme.accent; horizontalAlignment: Text.AlignRight }

    Code.component: "ButtonSettingUI"
    Code.fields: ({
        Buttons: ["shotEdit", "reloadEdit", "sitEdit", "jumpEdit", "zoomEdit", "interactionEdit", "setEdit", "walkEdit", "reverseEdit", "moveEdit", "weaponInfoEdit"],
        HideTexts: ["hideText0", "hideText1"]
    })
    Code.blocksPointer: true

    // A dim stand-in for the battle, with the middle of the screen marked: the stick's side decides which half walks.
    Rectangle { anchors.fill: parent; color: Theme.backdrop }
    Rectangle { x: parent.width / 2 - 1; width: 2; height: parent.height; color: Theme.faded(Theme.line, 0.6) }
    Rectangle { y: parent.height / 2 - 1; width: parent.width; height: 2; color: Theme.faded(Theme.line, 0.3) }

    ButtonFrame {
        Bar { objectName: "setEdit"; kind: "Set"; nameId: 7166; textId: 7166 }
        Editable {
            objectName: "moveEdit"
            kind: "Move"
            nameId: 7169
            Picture { anchors.fill: parent; sprite: "Images/Ingame/Ingame_Stick" }
            Picture { anchors.centerIn: parent; width: 116; height: 116; sprite: "Images/Ingame/Ingame_Knob" }
        }
        Bar { objectName: "weaponInfoEdit"; kind: "WeaponInfo"; nameId: 7190; textId: 7190 }
    }
    ButtonFrame {
        anchored: true

        Round { objectName: "shotEdit"; kind: "Shot"; nameId: 7160; icon: "crosshair" }
        Round { objectName: "reloadEdit"; kind: "Reload"; nameId: 7161; icon: "reload" }
        Round { objectName: "sitEdit"; kind: "Sit"; nameId: 7162; icon: "crouch" }
        Round { objectName: "jumpEdit"; kind: "Jump"; nameId: 7163; icon: "jump" }
        Round { objectName: "zoomEdit"; kind: "Zoom"; nameId: 7164; icon: "scope" }
        Round { objectName: "interactionEdit"; kind: "Interaction"; nameId: 7165; icon: "hand" }
        Round { objectName: "walkEdit"; kind: "Walk"; nameId: 7167; icon: "walk" }
        Round { objectName: "reverseEdit"; kind: "Reverse"; nameId: 7168; icon: "turn_around" }
    }

    Stage {
        // Over the buttons' field, but only where it is drawn.
        Item {
            x: Theme.margin
            y: Theme.margin
            width: 640
            height: Theme.touch

            Heading { width: parent.width; height: 60; textId: 7138; size: Theme.titleSize }
            Paragraph { y: 70; width: parent.width; textId: 7191; color: Theme.muted }
        }
        Row {
            anchors { right: parent.right; rightMargin: Theme.margin }
            y: Theme.margin
            spacing: Theme.gap

            Button { objectName: "resetButton"; icon: "refresh"; textId: 7904; implicitWidth: 240; height: Theme.touch }
            Button { objectName: "closeButton"; icon: "close"; textId: 13; implicitWidth: 240; height: Theme.touch }
            PrimaryButton { objectName: "saveButton"; icon: "check"; textId: 7197; implicitWidth: 240; height: Theme.touch }
        }
        Panel {
            objectName: "controls"
            x: editor.controlsOnLeft ? Theme.margin : parent.width - width - Theme.margin
            y: 196
            width: 760
            spacing: Theme.gapSmall

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Item {
                    objectName: "IconTr"
                    implicitWidth: Theme.iconSize
                    implicitHeight: Theme.iconSize

                    Repeater {
                        model: ["crosshair", "reload", "crouch", "jump", "scope", "hand", "swap", "walk", "turn_around", "forward", "rifle"]
                        Icon { objectName: "icon" + index; visible: false; icon: modelData; color: Theme.accent }
                    }
                }
                Heading { objectName: "uiBtnName"; size: Theme.headingSize; Layout.fillWidth: true }
            }
            RowLayout {
                objectName: "scaleObj"
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                Label { textId: 7192; Layout.preferredWidth: 170 }
                Step { objectName: "scaleDown"; icon: "minus" }
                Slider { objectName: "scaleSlider"; Layout.fillWidth: true }
                Step { objectName: "scaleUp"; icon: "plus" }
                Percent { objectName: "uiScaleCount" }
            }
            RowLayout {
                objectName: "opacityObj"
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                Label { textId: 7193; Layout.preferredWidth: 170 }
                Step { objectName: "opacityDown"; icon: "minus" }
                Slider { objectName: "opacitySlider"; Layout.fillWidth: true }
                Step { objectName: "opacityUp"; icon: "plus" }
                Percent { objectName: "uiOpacityCount" }
            }
            RowLayout {
                objectName: "hideObj"
                Layout.fillWidth: true
                spacing: Theme.gap

                Label { textId: 7194; Layout.preferredWidth: 170 }
                Row {
                    objectName: "HideBtns"
                    spacing: Theme.gap
                    Layout.fillWidth: true

                    Repeater {
                        model: [7195, 7196]
                        Touchable {
                            objectName: "hideChoice" + index
                            width: 240
                            height: Theme.touch

                            Rectangle { objectName: "chosen"; anchors.fill: parent; color: Theme.accent; radius: Theme.radius }
                            Rectangle { anchors.fill: parent; color: "transparent"; border { color: Theme.line; width: Theme.stroke } radius: Theme.radius }
                            Label { objectName: "hideText" + index; anchors.fill: parent; textId: modelData; bold: true; centered: true; verticalAlignment: Text.AlignVCenter }
                        }
                    }
                }
            }
        }
    }
}
