import QtQuick
import QtQuick.Layouts
import Engine

// The ordinary button: a caption, an icon, or both.
Touchable {
    id: button

    property alias textId: caption.textId
    property alias capitals: caption.capitals
    property alias text: caption.text
    property alias size: caption.size
    property alias captionName: caption.objectName
    property alias icon: icon.icon
    property bool selected: false
    property bool flat: false
    property color fill: selected ? Theme.accentWash : Theme.raised
    property color edge: selected ? Theme.accent : Theme.line
    property color ink: selected ? Theme.accent : Theme.text
    readonly property int iconRoom: icon.icon === "" ? 0 : icon.size + (caption.text === "" ? 0 : 12)

    bounces: width <= 480 && !Layout.fillWidth
    implicitWidth: 260
    implicitHeight: Theme.touch

    Plate {
        anchors.fill: parent
        visible: !button.flat || button.hovered || button.pressed
        color: button.pressed ? Qt.darker(button.fill, 1.3) : button.hovered ? Qt.lighter(button.fill, 1.22) : button.fill
        edge: button.flat ? "transparent" : button.edge
        cut: Math.min(Theme.cut, height / 5)
    }
    Icon {
        id: icon
        x: (button.width - button.iconRoom - (caption.text === "" ? 0 : caption.contentWidth)) / 2
        anchors.verticalCenter: parent.verticalCenter
        size: Math.min(button.height * 0.48, 64)
        color: button.ink
    }
    Heading {
        id: caption
        objectName: "Text"
        anchors { fill: parent; leftMargin: 20 + button.iconRoom; rightMargin: 20; topMargin: 3 }
        size: Theme.captionSize
        centered: true
        color: button.ink
    }
}
