/*
 * Fills the shop's weapon, item and money tabs with one cell for each offer that the current
 * filter lets through. Created loads a tab's offers from its CSV table, Init picks the first
 * filter, and RefreshItems filters the loaded list again and hands the matches to FillCells. The
 * inherited curFilterType ties the pressed button to what is listed. The money tab maps buttons to
 * filters itself, because its coin button lists two kinds of offer.
 */
#include "items/shop/offer_tabs.h"

#include "battle/costume/equip_manager.h"
#include "battle_scene/tutorial/tutorial.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "items/shop/lobby_shop_ui.h"
#include "items/shop/offer_cells.h"
#include "lobby/top_bar/lobby_top_ui.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr int kPackageFilter = static_cast<int>(eCashItemType::Package);
constexpr int kCoinFilter = static_cast<int>(eCashItemType::CapsuleCoin);
/// No offer has this kind; as a filter it lists the SP packs.
constexpr int kSpFilter = 2;
// The position here is the button's number, so FilterOfButton and ButtonOfFilter both depend on
// this order.
constexpr std::array kMoneyFilters{kPackageFilter, kCoinFilter, kSpFilter};

} // namespace

REGISTER_COMPONENT(WeaponShopUI);
REGISTER_COMPONENT(ItemShopUI);
REGISTER_COMPONENT(CashShopUI);

void WeaponShopUI::Created() {
    OfferTab::Created();
    originItemList = LoadWeaponOffers(CSVManager::Rows(CSVList::WeaponShopList));
    // The highest itemSort comes first, and offers with equal values keep their order in the
    // table.
    std::ranges::stable_sort(originItemList, std::greater{}, &WeaponShopItem::itemSort);
}

void WeaponShopUI::Init(LobbyShopUI&) {
    SelectedWeapon.clear();
    OnClick_Filter(static_cast<int>(weaponType::AssaultRifle));
}

void WeaponShopUI::RefreshItems() {
    const auto isListed = [this](const WeaponShopItem& offer) {
        return static_cast<int>(offer.itemType) == curFilterType && !(offer.isCash && Tutorial::IsTutorial());
    };
    FillCells<WeaponItemObj>(*itemViewTr, "UI/Shop/WeaponItemObj", originItemList | std::views::filter(isListed),
                             [this](WeaponItemObj& cell, const WeaponShopItem& offer) {
                                 cell.SetData(offer, offer.itemCode == SelectedWeapon);
                             });
}

void WeaponShopUI::SelectItem(std::string code) {
    // Picking the held weapon again empties the selection. The cells are redrawn afterwards
    // because each one compares its code with SelectedWeapon.
    SelectedWeapon = SelectedWeapon == code ? std::string{} : std::move(code);
    EquipManager::SetLobbyWeapon(SelectedWeapon);
    RefreshItems();
}

void ItemShopUI::Created() {
    OfferTab::Created();
    itemList = LoadItemOffers(CSVManager::Rows(CSVList::ItemShopList));
    std::ranges::stable_sort(itemList, {}, &ItemShopItem::firstPrice);
}

void ItemShopUI::Init(LobbyShopUI&) {
    OnClick_Filter(static_cast<int>(eItemItemType::Item));
}

void ItemShopUI::RefreshItems() {
    const auto isListed = [this](const ItemShopItem& offer) {
        return static_cast<int>(offer.itemType) == curFilterType;
    };
    FillCells<ItemItemObj>(*itemViewTr, "UI/Shop/ItemItemObj", itemList | std::views::filter(isListed),
                           std::mem_fn(&ItemItemObj::SetData));
}

void CashShopUI::Created() {
    OfferTab::Created();
    itemList = LoadCashOffers(CSVManager::Rows(CSVList::CashShopList));
}

void CashShopUI::Init(LobbyShopUI& shop) {
    auto* topBar = UIManager::IfOpen<LobbyTopUI>();
    // The exchange clears the request as it is read, so that a later Init does not jump to the
    // same filter again.
    if (topBar && std::exchange(topBar->gotoCashShop, false))
        OnClick_Filter(topBar->curMoneyType);
    else
        OnClick_Filter(std::exchange(shop.gotoCoinShop, false) ? kCoinFilter : kPackageFilter);
}

void CashShopUI::RefreshItems() {
    const auto isListed = [this](const CashShopItem& offer) { return IsListed(offer); };
    FillCells<CashItemObj>(*itemViewTr, "UI/Shop/CashItemObj", itemList | std::views::filter(isListed),
                           std::mem_fn(&CashItemObj::SetData));
}

int CashShopUI::FilterOfButton(int button) const {
    return kMoneyFilters[button];
}

int CashShopUI::ButtonOfFilter(int filter) const {
    const auto kind = static_cast<eCashItemType>(filter);
    // SP (1) becomes 2 and lands on button 2, and SupplyCoin (6) becomes 5 and lands on button 1.
    // A filter without a button, such as 4, falls back to button 0.
    const int shown = kind == eCashItemType::SP ? kSpFilter : kind == eCashItemType::SupplyCoin ? kCoinFilter : filter;
    const auto found = std::ranges::find(kMoneyFilters, shown);
    return found == kMoneyFilters.end() ? 0 : static_cast<int>(found - kMoneyFilters.begin());
}

bool CashShopUI::IsListed(const CashShopItem& offer) const {
    // The two extra cases are needed because SupplyCoin (6) and SP (1) differ in number from the
    // filters that list them, 5 and 2.
    return static_cast<int>(offer.itemType) == curFilterType ||
           (curFilterType == kCoinFilter && offer.itemType == eCashItemType::SupplyCoin) ||
           (curFilterType == kSpFilter && offer.itemType == eCashItemType::SP);
}

} // namespace corvane
