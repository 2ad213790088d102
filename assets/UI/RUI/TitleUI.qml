import QtQuick
import QtQuick.Layouts
import Engine
import Kit
import "../Title"

Overlay {
    Code.component: "TitleUI"

    Stage {
        ActionColumn {
            Busy { textId: 6600 }
        }
    }
}
