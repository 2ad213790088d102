import Engine

OfferCard {
    Code.component: "ItemItemObj"
}
