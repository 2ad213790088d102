import Engine

OfferCard {
    Code.component: "CharacterItemObj"
}
