import QtQuick

// Covers its parent and is never narrower than the design width: on a 4:3 display it shrinks what it holds, and gains height.
Item {
    scale: parent && parent.width > 0 ? Math.min(1, parent.width / Theme.designWidth) : 1
    width: parent ? parent.width / scale : 0
    height: parent ? parent.height / scale : 0
    transformOrigin: Item.TopLeft
}
