import QtQuick

// Holds one named item that is never shown and that code clones for the cells of a list.
Item {
    default property Component prototype
    /// How many cells a page that is made ahead makes of it too: about a screenful, unless its opening fills more.
    property int madeAhead: 8

    visible: false
}
