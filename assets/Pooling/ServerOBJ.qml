import Engine

PlaceCard {
    Code.component: "ServerOBJ"
    icon: "server"
}
