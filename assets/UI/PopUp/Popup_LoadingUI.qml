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
        x: spinner.x + (spinner.width - width) / 2
        y: spinner.y + (spinner.height - height) / 2
        width: spinner.width + 2 * Theme.padding
        height: width
        radius: width / 2
        color: Theme.glass
    }
    Spinner { id: spinner; objectName: "LoadingImage"; turns: false }
    Rectangle {
        objectName: "textBG"
        visible: false
        anchors { top: spinner.bottom; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: info.width + 2 * Theme.gapLarge
        height: 64
        radius: Theme.radius
        color: Theme.glass

        Label { id: info; objectName: "info"; anchors.centerIn: parent; width: Math.min(implicitWidth, 1200) }
    }
}
