import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "Popup_RepurchaseButton"
    titleId: 7206
    frameWidth: 860
    frameHeight: 820

    ScrollList { objectName: "list"; emptyTextId: 7253; Layout.fillWidth: true; Layout.fillHeight: true }
    RowLayout {
        spacing: Theme.gap
        Heading { textId: 7254; Layout.fillWidth: true }
        Icon { icon: "coin"; color: Theme.accent }
        Heading { objectName: "Gold" }
        Icon { icon: "gem"; color: Theme.accent; Layout.leftMargin: Theme.gapLarge }
        Heading { objectName: "Cash" }
    }
    Prototype {
        Item {
            id: row
            property bool highlighted: false
            objectName: "item_Repurchase"
            Code.component: "item_Repurchase"
            width: parent ? parent.width : 0
            // A costume's name and price come as two rows: a line under the price keeps each pair together.
            height: highlighted ? 44 + Theme.gap : 44

            Label { objectName: "Type"; width: 200; height: 44; color: Theme.muted }
            Label { objectName: "Name"; x: 220; width: parent.width - 220; height: 44; color: row.highlighted ? Theme.accent : Theme.text }
            Rectangle { visible: row.highlighted; anchors.bottom: parent.bottom; anchors.bottomMargin: Theme.gap / 2; width: parent.width; height: Theme.stroke; color: Theme.line }
        }
    }
}
