import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Dialog {
    Code.component: "InventoryViewPopup"
    titleId: 7205
    frameWidth: 860
}
