/*
 * Keeps an offer tab's current filter, and on each change lights its button, resets the scroll
 * position and redraws the offers.
 */
#include "items/shop/shop_tab.h"

#include "items/shop/lobby_shop_ui.h"

namespace corvane {

void OfferTab::Created() {
    Bind(itemViewTr, "itemViewTr");
    Bind(filterObjs, "filterObjs");
    BindClicks("filterObjs", &OfferTab::OnFilterButton);
}

void OfferTab::OnClick_Filter(int index) {
    curFilterType = index;
    SetSelectedFilter();
    LobbyShopUI::InitViewPos(*itemViewTr);
    RefreshItems();
}

void OfferTab::SetSelectedFilter() {
    // By default filter 1 lights button 0; a filter that maps to no button leaves them all unlit.
    for (int i = 0; i < std::ssize(filterObjs); ++i)
        filterObjs[i]->SetSelected(i == ButtonOfFilter(curFilterType));
}

} // namespace corvane
