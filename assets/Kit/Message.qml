import QtQuick
import QtQuick.Layouts

// The centred text of a dialog that tells or asks something. A very long one shrinks.
Paragraph {
    size: Theme.largeSize
    centered: true
    verticalAlignment: Text.AlignVCenter
    Layout.minimumHeight: 150
    Layout.maximumHeight: 640
}
