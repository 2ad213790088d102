// A tab, or one segment of a choice, inside a ToggleGroup.
Checkable {
    id: tab

    property alias textId: face.textId
    property alias text: face.text
    property alias icon: face.icon

    implicitWidth: 240

    TabFace { id: face; lit: tab.checked; warm: tab.hovered || tab.pressed }
}
