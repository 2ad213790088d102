import QtQuick
import Engine

// A box to type in.
Control {
    id: field

    property alias text: editor.text
    property alias placeholderId: placeholder.textId
    property alias placeholder: placeholder.text
    property alias icon: icon.icon
    property int size: Theme.bodySize
    // In UTF-16 units; 0 is no limit.
    property int limit: 0
    property bool masked: false
    property bool digitsOnly: false
    property bool multiline: false
    property bool editing: false
    readonly property Item editor: editor

    function placeCaret(x, y) {
        editor.cursorPosition = editor.positionAt(x, y);
    }

    Code.widget: "InputField"
    // A box that is not being typed in shows the start of a text that is too long for it, not its end.
    onEditingChanged: if (!editing) editor.cursorPosition = 0
    implicitWidth: 420
    implicitHeight: multiline ? 240 : Theme.touch

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.well
        border { width: Theme.stroke; color: field.editing ? Theme.accent : field.hovered ? Theme.faint : Theme.line }
    }
    Icon { id: icon; x: 20; anchors.verticalCenter: parent.verticalCenter; size: 36; color: Theme.muted }
    TextInput {
        id: editor
        anchors { fill: parent; leftMargin: field.icon ? 72 : Theme.padding; rightMargin: Theme.padding; topMargin: field.multiline ? 20 : 0; bottomMargin: anchors.topMargin }
        clip: true
        color: Theme.text
        selectionColor: Theme.accent
        selectedTextColor: Theme.accentText
        font { family: Theme.bodyFace; pixelSize: field.size; weight: Font.Medium }
        verticalAlignment: field.multiline ? TextInput.AlignTop : TextInput.AlignVCenter
        wrapMode: field.multiline ? TextInput.Wrap : TextInput.NoWrap
        maximumLength: field.limit > 0 ? field.limit : 32767
        echoMode: field.masked ? TextInput.Password : TextInput.Normal
        inputMethodHints: field.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        validator: field.digitsOnly ? digits : null
        onTextChanged: if (!field.editing) cursorPosition = 0

        RegularExpressionValidator { id: digits; regularExpression: /[0-9]*/ }
    }
    Label {
        id: placeholder
        objectName: "Placeholder"
        anchors.fill: editor
        opacity: editor.text === "" && editor.preeditText === "" ? 1 : 0
        size: field.size
        color: Theme.faint
        verticalAlignment: field.multiline ? Text.AlignTop : Text.AlignVCenter
    }
}
