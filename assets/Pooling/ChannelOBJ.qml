import Engine

PlaceCard {
    Code.component: "ChannelOBJ"
    icon: "signal"
}
