import QtQuick

// The looks that tab buttons and tab toggles share.
Rectangle {
    id: face

    property alias textId: caption.textId
    property alias text: caption.text
    property alias icon: icon.icon
    property bool lit: false
    property bool warm: false
    readonly property int iconRoom: icon.icon === "" ? 0 : icon.size + 12

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: face.warm ? Theme.hover : face.lit ? Theme.raised : Theme.panel }
        GradientStop { position: 1; color: face.lit ? "#453B26" : face.warm ? Theme.hover : Theme.panel }
    }

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: face.lit ? 5 : 2; color: face.lit ? Theme.accent : Theme.line }
    Icon {
        id: icon
        x: (face.width - face.iconRoom - caption.contentWidth) / 2
        anchors.verticalCenter: parent.verticalCenter
        size: 38
        color: caption.color
    }
    Heading {
        id: caption
        objectName: "Text"
        anchors { fill: parent; leftMargin: Theme.gap + face.iconRoom; rightMargin: Theme.gap }
        size: Theme.captionSize
        centered: true
        color: face.lit ? Theme.accent : face.warm ? Theme.text : Theme.muted
    }
}
