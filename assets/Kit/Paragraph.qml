import QtQuick
import QtQuick.Layouts

// Wrapping text. It grows downwards, or shrinks to fit when it is given a height.
Label {
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    fontSizeMode: bestFit ? Text.VerticalFit : Text.FixedSize
    verticalAlignment: Text.AlignTop
    font.weight: bold ? Font.DemiBold : Font.Normal
    lineHeight: 1.12
}
