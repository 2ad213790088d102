import Engine

OfferCard {
    Code.component: "CashItemObj"
}
