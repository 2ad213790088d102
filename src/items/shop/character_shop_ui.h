#pragma once

#include "foundation/texts/text_id.h"
#include "items/shop/offers.h"
#include "items/shop/shop_tab.h"

namespace corvane {

class Text;

/// The characters and costumes. Whatever is selected is tried on at once, and can be bought together.
class CharacterShopUI final : public OfferTab {
public:
    void Init(LobbyShopUI& shop) override;
    void RefreshItems() override;

    /// Selects the offer, or deselects a selected one unless it is about to be bought.
    void SelectItem(CharacterShopItem offer, bool isBuy);
    void OnClick_Reset();
    /// The costumes being tried on, in the order in which they were chosen.
    const std::vector<CharacterShopItem>& GetSelectedItem() const { return selectedItemList; }

private:
    void Created() override;
    void OnClick_RightBtn();
    void OnClick_AllBuy();
    void OnClcik_EquipInfo();

    void SelectCharacter(const CharacterShopItem& offer, bool isBuy);
    void SelectCostume(const CharacterShopItem& offer, bool isBuy);
    bool IsSelected(const CharacterShopItem& offer) const;
    void TryOn();
    void ShowSelection();
    void SetEquipInfo();
    void SetPrice();
    void InitFilterPos();
    void SetFilterName();
    /// Writes the filters' captions into their buttons.
    void CreateFilterObj();
    /// What the offer costs, and whether in cash rather than SP.
    static int GetPrice(const CharacterShopItem& offer) { return offer.firstPrice(); }
    static bool GetPriceType(const CharacterShopItem& offer) { return offer.isCash; }

    Ref<ScrollView> filterViewTr;
    /// One caption for each kind of equipment, from the characters on.
    std::vector<TextId> filterNames;
    Ref<Text> uiSPPrice;
    Ref<Text> uiCashPrice;
    Ref<Object> equipStats;
    Ref<Text> uiSpeed;
    Ref<Text> uiPoint;
    Ref<Text> uiHeadshot;
    Ref<Text> uiUpperBody;
    Ref<Text> uiLowerBody;

    std::vector<CharacterShopItem> originItemList;
    std::vector<CharacterShopItem> selectedItemList;
    std::string SelectedCharacter;
};

} // namespace corvane
