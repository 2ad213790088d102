import QtQuick
import Engine
import Kit

// One line of a chat. Code makes it higher for a long message.
Item {
    objectName: "itemGrid"
    width: 930
    height: 80

    Label { objectName: "id"; width: 930; height: 36; size: Theme.smallSize; bold: true; bestFit: false }
    Paragraph { objectName: "message"; y: 36; width: 930; height: 42; bestFit: false; lineHeight: 1 }
}
