import QtQuick
import QtQuick.Layouts
import Engine

// One line of text that shrinks, then elides, to stay in its box.
Text {
    property int textId: 0
    property bool capitals: false
    property int size: Theme.bodySize
    property bool bold: false
    property bool centered: false
    property bool bestFit: true
    property bool colorTags: false
    property bool outlined: false
    property string face: Theme.bodyFace
    // Set where the face is part of the design, so that code that restyles a whole screen leaves it.
    property bool keepsFace: false

    Code.widget: "Text"
    // A column would otherwise let a long text grow past its sides.
    Layout.fillWidth: parent instanceof ColumnLayout
    text: textId > 0 ? Ui.text(textId, capitals, colorTags, Ui.language) : ""
    textFormat: colorTags ? Text.StyledText : Text.PlainText
    color: Theme.text
    font.family: face
    font.pixelSize: textId > 0 ? size + Ui.extraFontSize : size
    font.weight: bold ? Font.DemiBold : Font.Medium
    fontSizeMode: bestFit ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.ceil(size * 0.6)
    elide: Text.ElideRight
    horizontalAlignment: centered || Layout.alignment & Qt.AlignHCenter ? Text.AlignHCenter : Layout.alignment & Qt.AlignRight ? Text.AlignRight : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.glass
}
