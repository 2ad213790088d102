import QtQuick

// Holds one named item that is never shown and that code clones for the cells of a list.
Item {
    default property Component prototype

    visible: false
}
