import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// The quick voice: its button, the phrase panel and the speech bubble.
Item {
    id: voice

    property bool onPhone: true

    Code.component: "TextToSpeechUI"
    anchors.fill: parent

    IconButton {
        id: ttsButton
        objectName: "ttsButton"
        x: Theme.padding
        y: 228
        icon: "sound"
        fill: Theme.glass
        edge: "transparent"
    }
    // Beside the button rather than on it, which it would overhang.
    KeyCap { visible: !voice.onPhone; text: "V"; anchors { left: ttsButton.right; leftMargin: 12; verticalCenter: ttsButton.verticalCenter } }
    Rectangle {
        objectName: "ttsMsg"
        x: Theme.padding
        y: 332
        // Clear of the hold bar above the crosshair, even at 4:3; a long line shrinks first.
        width: Math.min(bubbleText.implicitWidth + 48, 460)
        height: 60
        color: Theme.faded(Theme.backdrop, 0.82)

        Rectangle { width: 4; height: parent.height; color: Theme.accent }
        Label { id: bubbleText; objectName: "text"; anchors { fill: parent; leftMargin: 24; rightMargin: 24 } size: 26; bold: true }
    }
    Rectangle {
        objectName: "ttsDisplay"
        Code.component: "TTSDisplay"
        Code.fields: ({ useFPSMsg: [7170, 7171, 7172, 7173, 7174, 7175, 7176, 7177] })
        visible: false
        x: Theme.padding + Theme.touch + 64
        y: 228
        // Narrow enough to stay clear of the mission prompts under the crosshair, even at 4:3.
        width: 352
        height: phrases.implicitHeight + 2 * Theme.gapSmall
        color: Theme.faded(Theme.backdrop, 0.9)
        border { width: 1; color: Theme.edge }

        Column { id: phrases; objectName: "phrases"; x: Theme.gapSmall; y: Theme.gapSmall; width: parent.width - 2 * Theme.gapSmall; spacing: 4 }

        Prototype {
            Item {
                objectName: "ttsPhrase"
                Code.component: "TTSItem"
                width: parent ? parent.width : 0
                height: Theme.touch - 16

                Touchable {
                    id: press
                    objectName: "button"
                    anchors.fill: parent

                    Rectangle {
                        anchors.fill: parent
                        color: press.pressed ? Theme.hover : Theme.faded(Theme.raised, 0.8)

                        Label { objectName: "text"; anchors { fill: parent; leftMargin: 20; rightMargin: 20 } size: 26 }
                    }
                }
            }
        }
    }
}
