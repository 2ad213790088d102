// The ways from the inventory to the popups that act on an item.

#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "items/inventory/inventory_rules.h"
#include "items/inventory/inventory_ui.h"
#include "items/inventory/item_requests.h"
#include "items/inventory/popup_repurchase_button.h"
#include "items/inventory/weapon_popups.h"
#include "items/shop/popup_info.h"

#include <algorithm>

namespace corvane {

using namespace InventoryRules;

namespace {

constexpr TextId kRecycleTitle{1407};
constexpr TextId kCannotSellTitle{1421};
constexpr TextId kCannotRecycleWorn{1426};
constexpr TextId kCannotSellWorn{1427};
constexpr TextId kNothingToRepair{1441};
constexpr TextId kNotForSale{1443};

} // namespace

// Searches every loadout of the account; a serial found in any of them blocks selling and
// recycling.
bool InventoryUI::IsInLoadout(int isn) {
    return std::ranges::any_of(MyAccount().qv_ware,
                               [isn](const QV_WARE& loadout) { return std::ranges::count(loadout.iware, isn) > 0; });
}

void InventoryUI::RepairAllWeapone() {
    std::vector<int> damaged;
    std::vector<Ref<Object>> cells;
    // Summed in 64 bits over all damaged weapons and turned into a price only once, so the
    // rounding applies to the total.
    std::int64_t missingPoints = 0;
    for (const auto& [serial, item] : MyAccount().qv_item) {
        if (IsWeapon(item.itemcode) && item.duration < kFullDurability) {
            damaged.push_back(serial);
            missingPoints += std::int64_t{kFullDurability} - item.duration;
        }
    }
    for (Item_Inentory* cell : shownCells()) {
        // The weapons come from the whole account but the cells only from the list on show, so
        // there may be fewer cells than serials. The kind is tested too, because entries for
        // characters and web items are built with numbers that are not item serials.
        if (cell->T == Item_Inentory::ItemType::Weapon && std::ranges::count(damaged, cell->iasn) > 0)
            cells.emplace_back(&cell->object());
    }
    if (damaged.empty())
        UIManager::OpenTextUI(texts::kRepairTitle, kNothingToRepair);
    else
        UIManager::EnsureOpen<InventoryRepairPopup>()->GetInfo(std::move(damaged), RepairAllCost(missingPoints),
                                                               std::move(cells), true);
}

void InventoryUI::OpenReapir(int isn, Object* CallItem) {
    const QV_ITEM* item = MyAccount().qv_item.Find(isn);
    if (!item)
        return;
    if (item->duration < kFullDurability) {
        std::vector<Ref<Object>> cells;
        if (CallItem)
            cells.emplace_back(CallItem);
        UIManager::EnsureOpen<InventoryRepairPopup>()->GetInfo({isn}, RepairCost(item->duration), std::move(cells),
                                                               false);
    } else {
        UIManager::CloseWaiting();
        UIManager::OpenTextUI(texts::kRepairTitle, texts::kNeedsNoRepair);
    }
}

void InventoryUI::OpenSell(int isn, Object* CallItem) {
    const QV_ITEM* item = MyAccount().qv_item.Find(isn);
    if (!item)
        return;
    const int price = CSVManager::GetIntItem(CSVList::WeaponShopList, "ITEMCODE", item->itemcode, "RESELL_PRICE");
    // The loadout is checked first, so a worn item without a price is reported as worn. After
    // that, a price of 0 or less or a limited term means that the item cannot be sold.
    if (IsInLoadout(isn))
        UIManager::OpenTextUI(kCannotSellTitle, kCannotSellWorn);
    else if (price <= 0 || item->timeleft < kPermanentDays)
        UIManager::OpenTextUI(texts::kSaleTitle, kNotForSale);
    else
        UIManager::EnsureOpen<InventorySellPopup>()->GetInfo(isn, CallItem, price);
}

void InventoryUI::OpenDestory(int isn, Object* callItem) {
    const QV_ITEM* item = MyAccount().qv_item.Find(isn);
    if (!item)
        return;
    if (IsInLoadout(isn)) {
        UIManager::OpenTextUI(kRecycleTitle, kCannotRecycleWorn);
        return;
    }
    // A limited item passes its time left plus one, so 0 gives 1 and 6 gives 7; a permanent one
    // passes a plain 1 along with the flag.
    const bool isEternal = item->timeleft >= kPermanentDays;
    UIManager::EnsureOpen<InventoryDestoryPopup>()->GetInfo(isEternal, isEternal ? 1 : item->timeleft + 1, *item,
                                                            callItem);
}

void InventoryUI::OpenView(int isan, Object* Call, int eqit, Item_Inentory::ItemType T) {
    using enum Item_Inentory::ItemType;
    const LobbyUserData& account = MyAccount();
    const QV_ITEM* item = account.qv_item.Find(isan);
    // Characters are looked up by their own number, outside qv_item. Both lookups are made
    // whatever the kind, and the branches below use the one that fits T.
    const auto character = std::ranges::find(account.qv_character, isan, &QV_CHARACTER::ig_usn);
    // Holds the function and not its result, so the popup is opened only in a branch that has
    // something to show; a weapon, costume or character that is not found opens nothing.
    const auto popup = UIManager::EnsureOpen<Popup_Info>;
    if (T == Weapon && item) {
        const weaponType type = WeaponClass(item->itemcode);
        // Melee and throwing weapons are shown as NormalWeapon instead.
        const bool wears = type != weaponType::MeleeWeapon && type != weaponType::ThrowingWeapon;
        popup()->SetData(item->itemcode, wears ? InfoType::DurableWeapon : InfoType::NormalWeapon, false, isan, Call,
                         this, eqit);
    } else if (T == Equipitems && item) {
        popup()->SetData(item->itemcode, InfoType::Equipment, false, isan);
    } else if (T == Chatacter && character != account.qv_character.end()) {
        popup()->SetData(std::to_string(character->army), InfoType::Character, false, isan);
    } else if (T == WebItem) {
        // There is no lookup here: isan itself becomes the code, whether or not the account has
        // such an item.
        popup()->SetData(std::to_string(isan), InfoType::Item, false);
    }
}

void InventoryUI::TouchRepurchase() {
    std::vector<std::string> codes;
    // Reads the cells and not the account, so only costumes that are worn and in the list on show
    // are passed on; the popup is opened even when there are none.
    for (const Item_Inentory* cell : shownCells()) {
        if (cell->T == Item_Inentory::ItemType::Equipitems && cell->_isEquip)
            codes.push_back(cell->itemCode);
    }
    UIManager::EnsureOpen<Popup_RepurchaseButton>()->GetInfo(std::move(codes));
}

} // namespace corvane
