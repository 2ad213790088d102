// The one main action of a screen.
Button {
    fill: Theme.accent
    edge: "#FFD27A"
    ink: Theme.accentText
    size: Theme.headingSize
    implicitWidth: 320
}
