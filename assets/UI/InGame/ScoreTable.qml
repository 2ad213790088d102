import QtQuick
import Engine
import Kit

// Sixteen rows in two columns of eight. A list that fits one column stands alone.
Item {
    id: table

    property bool hasTeams: false
    property bool twoColumns: false
    // Each column as long as its shown rows, and no empty stripes below them.
    property bool fitsRows: false
    readonly property int columnWidth: twoColumns ? 660 : 820
    readonly property int headHeight: 60
    readonly property int rowHeight: 58
    readonly property int figureWidth: 76
    readonly property int figuresLeft: columnWidth - (hasTeams ? 3 : 2) * figureWidth - 8

    function rowX(row) {
        return row < 8 ? 0 : columnWidth + Theme.gap;
    }
    function rowY(row) {
        return headHeight + 4 + row % 8 * rowHeight;
    }
    function shownRows(firstRow) {
        let shown = 0;
        for (let row = firstRow; row < firstRow + 8 && row < rows.count; ++row) {
            const item = rows.itemAt(row);
            if (item && item.visible)
                ++shown;
        }
        return shown;
    }

    component Sheet: Rectangle {
        id: sheet

        property Item of
        property alias titleId: title.textId
        property color tint: Theme.raised

        width: of.columnWidth
        height: of.fitsRows ? of.rowY(of.shownRows(x > 0 ? 8 : 0)) + 2 : of.height
        color: Theme.faded(Theme.backdrop, 0.86)

        Repeater {
            model: sheet.of.fitsRows ? 0 : 8
            Rectangle { y: sheet.of.rowY(index); width: sheet.width; height: sheet.of.rowHeight - 2; color: Theme.faded(Theme.raised, 0.3) }
        }
        Rectangle { width: parent.width; height: sheet.of.headHeight; color: sheet.tint }
        Heading { id: title; x: 20; y: 3; width: sheet.of.figuresLeft - 30; height: sheet.of.headHeight; size: Theme.captionSize }
        Repeater {
            model: [7109, 7110, 7111]

            Label {
                visible: index < 2 || sheet.of.hasTeams
                x: sheet.of.figuresLeft + index * width
                width: sheet.of.figureWidth
                height: sheet.of.headHeight
                textId: modelData
                size: 17
                bold: true
                centered: true
            }
        }
    }

    Code.component: "ScoreTable"
    width: twoColumns ? 2 * columnWidth + Theme.gap : columnWidth
    height: rowY(7) + rowHeight + 4

    Item {
        objectName: "teamBG"
        visible: false

        Sheet { objectName: "blueSheet"; of: table; titleId: 6874; tint: "#2560B8" }
        Sheet { objectName: "redSheet"; of: table; titleId: 6873; tint: "#B0343A"; x: table.rowX(8) }
    }
    Item {
        objectName: "indiBG"

        Sheet { objectName: "loneSheet"; of: table; titleId: 6872 }
        Sheet { of: table; titleId: 6872; x: table.rowX(8); visible: table.twoColumns }
    }
    Item {
        objectName: "scoreItems"

        Repeater {
            id: rows
            model: 16

            Item {
                id: row
                objectName: "row" + index

                Code.component: "ScoreItem"
                x: table.rowX(index)
                y: table.rowY(index)
                width: table.columnWidth
                height: table.rowHeight - 2

                Rectangle { anchors.fill: parent; color: Theme.faded(Theme.raised, 0.5) }
                Rectangle {
                    objectName: "mineObj"
                    anchors.fill: parent
                    color: Theme.faded(Theme.accent, 0.2)

                    Rectangle { width: 5; height: parent.height; color: Theme.accent }
                }
                Heading { x: 8; y: 2; width: 48; height: row.height; text: (table.hasTeams ? index % 8 : index) + 1; size: 32; centered: true; color: Theme.muted }
                Picture { objectName: "countryImg"; x: 62; y: 14; width: 42; height: 28 }
                Picture { objectName: "rankImg"; x: 114; y: 6; width: 44; height: 44 }
                Label { objectName: "uiName"; x: 170; width: table.figuresLeft - x - 8; height: row.height; size: 26; bold: true }
                Repeater {
                    model: ["uiKill", "uiDeath", "uiAssist"]

                    Heading {
                        objectName: modelData
                        x: table.figuresLeft + index * width
                        y: 2
                        width: table.figureWidth
                        height: row.height
                        size: Theme.captionSize
                        centered: true
                        color: index === 0 ? Theme.text : Theme.muted
                    }
                }
                Rectangle {
                    objectName: "deadObj"
                    anchors.fill: parent
                    color: Theme.faded(Theme.backdrop, 0.5)

                    Rectangle { x: 8; width: 48; height: parent.height; color: Theme.backdrop; Icon { anchors.centerIn: parent; icon: "skull"; size: 30; color: Theme.redTeam } }
                }
            }
        }
    }
}
