import QtQuick
import Engine
import Kit

Overlay {
    id: popup
    Code.component: "Popup_LoadingUI"
    Code.blocksPointer: true

    // Most answers come at once, and the screen should not blink for those.
    SequentialAnimation on opacity {
        running: popup.visible && Ui.animated
        PropertyAction { value: 0 }
        PauseAnimation { duration: 2 * Theme.quick }
        NumberAnimation { to: 1; duration: 2 * Theme.quick }
    }

    Rectangle { anchors.fill: parent; color: Theme.faded(Theme.well, 0.45) }
    Rectangle {
        objectName: "LoadingImage"
        width: 144
        height: width
        radius: width / 2
        color: Theme.glass

        Spinner { anchors.centerIn: parent; turns: false }
    }
    Rectangle {
        objectName: "textBG"
        visible: false
        anchors.centerIn: parent
        width: info.width + 2 * Theme.gapLarge
        height: 64
        radius: Theme.radius
        color: Theme.glass

        Label { id: info; objectName: "info"; anchors.centerIn: parent; width: Math.min(implicitWidth, 1200) }
    }
}
