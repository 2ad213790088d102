import Engine

OfferCard {
    Code.component: "WeaponItemObj"
}
