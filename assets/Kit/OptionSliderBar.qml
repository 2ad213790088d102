import QtQuick
import QtQuick.Layouts
import Engine

// The widgets of the game's OptionSliderBar: minus, slider, plus and the percentage. It needs an objectName.
RowLayout {
    Code.component: "OptionSliderBar"
    Code.fields: ({ UseSliderInterval: true })
    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: Theme.gap

    IconButton { objectName: "minusButton"; icon: "minus" }
    Slider { objectName: "slider"; Layout.fillWidth: true }
    IconButton { objectName: "plusButton"; icon: "plus" }
    Heading { objectName: "sliderText"; color: Theme.accent; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 72 }
}
