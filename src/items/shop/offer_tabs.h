#pragma once

#include "items/shop/offers.h"
#include "items/shop/shop_tab.h"

namespace corvane {

/// The weapons, by class.
class WeaponShopUI final : public OfferTab {
public:
    void Init(LobbyShopUI& shop) override;
    void RefreshItems() override;
    /// Puts the weapon into the character's hands, or takes it out of them if it is there.
    void SelectItem(std::string code);

private:
    void Created() override;

    std::vector<WeaponShopItem> originItemList;
    std::string SelectedWeapon;
};

/// The account-wide items and their bundles.
class ItemShopUI final : public OfferTab {
public:
    void Init(LobbyShopUI& shop) override;
    void RefreshItems() override;

private:
    void Created() override;

    std::vector<ItemShopItem> itemList;
};

/// Packages, coins and SP.
class CashShopUI final : public OfferTab {
public:
    void Init(LobbyShopUI& shop) override;
    void RefreshItems() override;

private:
    void Created() override;
    int FilterOfButton(int button) const override;
    int ButtonOfFilter(int filter) const override;
    bool IsListed(const CashShopItem& offer) const;

    std::vector<CashShopItem> itemList;
};

} // namespace corvane
