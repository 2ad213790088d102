import QtQuick
import QtQuick.Layouts
import Engine
import Kit

Panel {
    Code.component: "BloomTuning"
    width: 480

    Repeater {
        model: ["Gamma", "Intensity", "Radius"]

        FormRow {
            text: modelData
            captionWidth: 130
            spacing: Theme.gapSmall

            IconButton { objectName: modelData.toLowerCase() + "Down"; icon: "minus" }
            Label { objectName: modelData + "_value"; centered: true; Layout.fillWidth: true }
            IconButton { objectName: modelData.toLowerCase() + "Up"; icon: "plus" }
        }
    }
}
