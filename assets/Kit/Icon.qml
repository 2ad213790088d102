// One of the pictures of assets/Icons.
Picture {
    property string icon
    property int size: Theme.iconSize

    sprite: icon ? "Icons/" + icon : ""
    color: Theme.text
    implicitWidth: size
    implicitHeight: size
}
