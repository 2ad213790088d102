import Engine

// A button without looks: draw your own from `pressed` and `hovered`.
Control {
    property bool bounces: false

    Code.widget: "Button"
    Code.extras: ({ ButtonAnimation: { isAnim: bounces } })
}
