import Engine

// Shows what a camera sees.
TextureItem {
    Code.widget: "ModelView"
}
