import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_Notice"
    titleId: 6400
    frameWidth: 1400
    frameHeight: 940

    ScrollPane {
        id: list
        objectName: "noticeList"
        Code.components: ({ ArrayIrregularObjectInScrolle: { spacing: [0, Theme.gap] } })
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
    Prototype {
        Item {
            id: line

            // Offsets reach half across the page, so they are drawn smaller than given.
            property real indent: 0
            readonly property bool heading: indent === 0

            objectName: "noticesItem"
            Code.component: "Item_Notices"
            width: 1300
            implicitHeight: words.y + words.implicitHeight + (heading ? Theme.gapSmall : 0)

            Paragraph {
                id: words
                objectName: "noticetext"
                x: Math.min(line.indent / 4, 2 * Theme.gapLarge)
                y: line.heading ? Theme.gap : 0
                width: line.width - x
                bestFit: false
                bold: line.heading
                size: line.heading ? Theme.largeSize : Theme.bodySize
                color: line.heading ? Theme.accent : Theme.text
            }
            Rectangle { visible: line.heading; anchors.bottom: parent.bottom; width: parent.width; height: Theme.stroke; color: Theme.line }
        }
    }
}
