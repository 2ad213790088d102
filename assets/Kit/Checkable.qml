import Engine

// A toggle without looks: draw your own from `checked`.
Control {
    property bool checked: false

    Code.widget: "Toggle"
    Code.extras: ({ ButtonAnimation: { isAnim: false } })
    implicitHeight: Theme.touch
}
