// A square button that shows an icon alone.
Button {
    captionName: ""
    implicitWidth: Theme.touch
}
