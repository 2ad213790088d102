import QtQuick
import QtQuick.Layouts
import Engine

// The root of a popup: a dimmer that blocks the pointer, and a frame with a title, a column of children and a row of buttons.
Overlay {
    id: dialog

    default property alias body: body.data
    property alias buttons: buttons.data
    property alias titleId: title.textId
    property alias title: title.text
    property alias titleName: title.objectName
    property alias frameName: frame.objectName
    property alias spacing: body.spacing
    property bool closable: true
    property string closeName: "closeButton"
    property int frameWidth: 960
    // 0 makes the frame as high as its contents.
    property int frameHeight: 0
    readonly property Item slot: body

    Code.blocksPointer: true

    data: [
        Rectangle { anchors.fill: parent; color: Theme.dimmer },
        Rectangle {
            id: frame
            anchors.centerIn: parent
            width: dialog.frameWidth
            height: dialog.frameHeight > 0 ? dialog.frameHeight : head.height + column.implicitHeight + 2 * Theme.margin
            scale: dialog.width > 0 ? Math.min(1, (dialog.width - Theme.margin) / width, (dialog.height - Theme.margin) / height) : 1
            color: Theme.panel
            border { color: Theme.raised; width: Theme.stroke }

            Rectangle {
                id: head
                width: parent.width
                height: 100
                color: Theme.raised

                Rectangle { width: parent.width; height: 4; color: Theme.accent }
                Heading {
                    id: title
                    size: 50
                    anchors { fill: parent; topMargin: 8; leftMargin: Theme.margin; rightMargin: dialog.closable ? 112 : Theme.margin }
                }
                IconButton {
                    objectName: dialog.closable ? dialog.closeName : ""
                    visible: dialog.closable
                    anchors { right: parent.right; rightMargin: Theme.gapSmall; bottom: parent.bottom; bottomMargin: 4 }
                    icon: "close"
                    flat: true
                }
            }
            ColumnLayout {
                id: column
                anchors { fill: parent; margins: Theme.margin; topMargin: head.height + Theme.margin }
                spacing: Theme.margin

                ColumnLayout { id: body; spacing: Theme.padding; Layout.alignment: Qt.AlignTop; Layout.maximumWidth: Number.POSITIVE_INFINITY }
                RowLayout { id: buttons; visible: children.length > 0; spacing: Theme.padding; Layout.alignment: Qt.AlignHCenter | Qt.AlignBottom; Layout.fillHeight: false }
            }
        }
    ]
}
