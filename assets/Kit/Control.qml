import QtQuick

// The state that the engine keeps on everything that the player operates.
Item {
    property bool interactable: true
    property bool pressed: false
    property bool hovered: false

    opacity: interactable ? 1 : Theme.disabledOpacity
}
