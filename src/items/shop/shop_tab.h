#pragma once

#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget_owner.h"

#include <ranges>

namespace corvane {

class LobbyShopUI;

/// Gives each entry a cell of a shown list, by `show(cell, entry)`. Cells are reused by position; the rest are hidden.
template <class Cell, class Entries, class Show>
void FillCells(ScrollView& list, std::string_view cellTemplate, Entries&& entries, Show show) {
    Object& content = list.content().object();
    int used = 0;
    for (const auto& entry : entries) {
        Object* cell = used < content.childCount() ? content.child(used) : Instantiate(cellTemplate, &content);
        ++used;
        cell->SetActive(true);
        show(*cell->GetComponent<Cell>(), entry);
    }
    for (; used < content.childCount(); ++used)
        content.child(used)->SetActive(false);
}

/// Switches the image off when there is no picture.
inline void ShowPicture(Image& image, SpritePtr picture) {
    image.SetEnabled(picture != nullptr);
    image.SetSprite(std::move(picture));
}

/// One panel of the shop.
class ShopTab : public WidgetOwner {
public:
    /// Each time the tab is shown.
    virtual void Init(LobbyShopUI& shop) = 0;
    /// Draws the cells again, after a purchase.
    virtual void RefreshItems() {}
};

/// A tab with a row of filters above a list of offers.
class OfferTab : public ShopTab {
public:
    void OnClick_Filter(int index);

protected:
    void Created() override;
    /// Which filter a button stands for, and which button is lit for a filter.
    virtual int FilterOfButton(int button) const { return button + 1; }
    virtual int ButtonOfFilter(int filter) const { return filter - 1; }
    /// Lights the button of the current filter and no other.
    void SetSelectedFilter();

    Ref<ScrollView> itemViewTr;
    std::vector<Ref<Button>> filterObjs;
    int curFilterType = 1;

private:
    void OnFilterButton(int button) { OnClick_Filter(FilterOfButton(button)); }
};

} // namespace corvane
