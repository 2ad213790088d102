// A plain area of colour that code can tint and fill.
Picture {
    solid: true
    keepsAspect: false
}
