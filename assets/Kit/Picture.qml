import Engine

// A sprite by resource path, tinted by `color`.
SpriteItem {
    Code.widget: "Image"
}
