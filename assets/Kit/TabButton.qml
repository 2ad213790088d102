// A tab that code lights with Button::SetSelected.
Touchable {
    id: tab

    property alias textId: face.textId
    property alias text: face.text
    property alias icon: face.icon
    property bool selected: false

    implicitWidth: 240
    implicitHeight: Theme.touch

    TabFace { id: face; lit: tab.selected; warm: tab.hovered || tab.pressed }
}
