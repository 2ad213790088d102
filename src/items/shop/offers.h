#pragma once

#include "foundation/helpers/sort_lobby_ui_item.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace corvane {

class CsvRow;

enum class eItemItemType { None, Item, Package };
enum class eCashItemType { None = 0, SP = 1, Package = 3, Temp4 = 4, CapsuleCoin = 5, SupplyCoin = 6 };

/// One way to buy an offer.
struct OfferPeriod {
    std::string itemID;
    int price = 0;
    int days = 0;

    /// What a buy request carries; nothing when the id is no number.
    std::optional<std::int32_t> requestId() const;
};

/// What the offers of every tab have in common. The first period is the one that a cell shows.
struct ShopOffer {
    std::vector<OfferPeriod> periods;
    std::string itemCode;
    std::string itemName;
    int itemRank = 0;
    /// The text id of the description.
    int itemInfo = 0;
    bool isCash = false;
    bool isPeriod = false;

    /// Nothing for an index out of range.
    const OfferPeriod* period(int index) const;
    int firstPrice() const { return periods.empty() ? 0 : periods.front().price; }
};

/// An offer of the weapon tab.
struct WeaponShopItem : ShopOffer {
    static constexpr int kEventSort = 3;

    weaponType itemType = weaponType::None;
    int itemSort = 0;
};

/// A character or a costume on offer.
struct CharacterShopItem : ShopOffer {
    equipType itemType = equipType::None;
    /// Foot, for trousers that come with shoes.
    equipType itemType2 = equipType::None;

    bool isCharacter() const { return itemType == equipType::Character; }
    /// Whether the two cannot be worn together.
    bool ConflictsWith(const CharacterShopItem& other) const;
};

/// An offer of the item tab.
struct ItemShopItem : ShopOffer {
    eItemItemType itemType = eItemItemType::None;
};

/// An offer of the money tab.
struct CashShopItem : ShopOffer {
    eCashItemType itemType = eCashItemType::None;
};

// Each leaves out the rows that are hidden, incomplete or of an unknown item, and joins neighbouring rows of one code.
std::vector<WeaponShopItem> LoadWeaponOffers(std::span<const CsvRow> rows);
std::vector<CharacterShopItem> LoadCharacterOffers(std::span<const CsvRow> rows);
std::vector<ItemShopItem> LoadItemOffers(std::span<const CsvRow> rows);
std::vector<CashShopItem> LoadCashOffers(std::span<const CsvRow> rows);

} // namespace corvane
