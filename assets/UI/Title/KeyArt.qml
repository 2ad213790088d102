import QtQuick
import QtQuick.Layouts
import Engine
import Kit

// What stands behind every screen of the title scene. They keep to the column under the logo.
Overlay {
    Backdrop {}
    Picture { anchors.fill: parent; sprite: "Images/Loading/ffa_cargoship"; crops: true }
    Rectangle { anchors.fill: parent; color: Theme.faded(Theme.backdrop, 0.25) }
    Stage {
        Rectangle {
            width: 1300
            height: parent.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.faded(Theme.well, 0.96) }
                GradientStop { position: 0.55; color: Theme.faded(Theme.backdrop, 0.82) }
                GradientStop { position: 1; color: Theme.faded(Theme.backdrop, 0) }
            }
        }
        Picture { anchors { right: parent.right; bottom: parent.bottom; rightMargin: -90; bottomMargin: -40 } width: 1200; height: 960; sprite: "Images/Title/Squad" }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 300
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.faded(Theme.well, 0) }
                GradientStop { position: 1; color: Theme.faded(Theme.well, 0.9) }
            }
        }
        Item {
            x: 120
            y: parent.height / 2 - 440
            width: 640

            Picture {
                objectName: "logoGlow"
                Code.component: "logoeffectAnim"
                Code.fields: ({ repeats: true })
                anchors.centerIn: crest
                width: 560
                height: 460
                sprite: "Images/Title/Glow"
                color: "transparent"
            }
            Picture { id: crest; anchors.horizontalCenter: parent.horizontalCenter; width: 360; height: 240; sprite: "Images/Title/Crest" }
            Picture { y: 264; width: 640; height: 100; sprite: "Images/Title/Wordmark" }
            Heading { y: 388; width: parent.width; textId: 6607; centered: true; color: Theme.accent; font.letterSpacing: 10; size: Theme.captionSize }
        }
    }
}
