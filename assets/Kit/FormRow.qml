import QtQuick.Layouts

// A caption on the left and its controls on the right.
RowLayout {
    property alias textId: caption.textId
    property alias text: caption.text
    property int captionWidth: 280

    Layout.fillWidth: true
    Layout.fillHeight: false
    Layout.maximumWidth: Number.POSITIVE_INFINITY
    spacing: Theme.padding

    Label { id: caption; color: Theme.muted; Layout.preferredWidth: parent.captionWidth }
}
