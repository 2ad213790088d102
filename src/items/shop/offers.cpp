/*
 * Turns rows of the shop's CSV tables into typed offers. The four public loaders share LoadOffers,
 * which reads the common columns, drops rows that are not for sale and lets a small function per
 * kind fill in the rest or reject the row. Rows that differ only in how long the item is bought
 * for end up as periods of one offer. The table's row order therefore decides both the grouping
 * and which period comes first.
 */
#include "items/shop/offers.h"

#include "engine/core/strings.h"
#include "foundation/tables/csv_manager.h"

namespace corvane {
namespace {

constexpr int kTrousersWithShoes = 254;
constexpr int kOverallsWithShoes = 255;

bool IsOffered(const CsvRow& row) {
    // A row without an EXPOSURE column counts as hidden, just like one that holds "0".
    const std::string* exposure = row.Find("EXPOSURE");
    return exposure && *exposure != "0" && row.Find("ITEMID") && row.Find("ITEMCODE") && row.Find("PRICE") &&
           row.Find("DURATION");
}

ShopOffer ReadOffer(const CsvRow& row) {
    return {.periods = {{row.Text("ITEMID"), row.Int("PRICE", 0), row.Int("DURATION", 0)}},
            .itemCode = row.Text("ITEMCODE"),
            .itemName = row.Text("NAME"),
            .itemInfo = row.Int("INFO", 0),
            .isCash = ToLower(row.Text("PRICE_TYPE")) == "c",
            .isPeriod = ToLower(row.Text("DURATION_TYPE")) == "p"};
}

/// `complete` adds what is particular to the kind of offer, and may turn the row down.
template <class Offer>
std::vector<Offer> LoadOffers(std::span<const CsvRow> rows, bool (*complete)(Offer&, const CsvRow&)) {
    std::vector<Offer> offers;
    for (const CsvRow& row : rows) {
        Offer offer{ReadOffer(row)};
        if (!IsOffered(row) || !complete(offer, row))
            continue;
        // Only the last kept offer is compared, so rows with codes A, A, B, A give three offers: A
        // with two periods, B, and A again with one. A joined row adds nothing but its period;
        // name, currency and rank stay those of the first row.
        if (!offers.empty() && offers.back().itemCode == offer.itemCode)
            offers.back().periods.push_back(offer.periods.front());
        else
            offers.push_back(std::move(offer));
    }
    return offers;
}

} // namespace

std::optional<std::int32_t> OfferPeriod::requestId() const {
    return ParseInt(itemID);
}

const OfferPeriod* ShopOffer::period(int index) const {
    return index >= 0 && index < std::ssize(periods) ? &periods[index] : nullptr;
}

bool CharacterShopItem::ConflictsWith(const CharacterShopItem& other) const {
    // Trousers with shoes (Leg, Foot) conflict with shoes (Foot, None) through the second or third
    // test, whichever side is asked. The two itemType2 values are not compared, since None on both
    // sides would make unrelated pieces conflict.
    return itemType == other.itemType || itemType2 == other.itemType || itemType == other.itemType2;
}

std::vector<WeaponShopItem> LoadWeaponOffers(std::span<const CsvRow> rows) {
    return LoadOffers<WeaponShopItem>(rows, [](WeaponShopItem& offer, const CsvRow& row) {
        const CsvRow* weapon = CSVManager::FindRow(CSVList::Weapon, "ITEMCODE", offer.itemCode);
        if (!weapon)
            return false;
        offer.itemRank = weapon->Int("RANK", 0);
        offer.itemType = static_cast<weaponType>(row.Int("TYPE", 0));
        offer.itemSort = row.Int("SORT", 0);
        return true;
    });
}

std::vector<CharacterShopItem> LoadCharacterOffers(std::span<const CsvRow> rows) {
    return LoadOffers<CharacterShopItem>(rows, [](CharacterShopItem& offer, const CsvRow& row) {
        // A character has no row in Equipitems, so it returns before that lookup and keeps rank 0.
        if (row.Text("SET") == "0") {
            offer.itemType = equipType::Character;
            return true;
        }
        const CsvRow* costume = CSVManager::FindRow(CSVList::Equipitems, "ITEMCODE", offer.itemCode);
        if (!costume)
            return false;
        const int part = costume->Int("CHR_ITEM", 0);
        offer.itemType = Sort_LobbyUIItem::GetEquitType(part);
        // These parts take up the foot slot as well, which ConflictsWith needs to know.
        if (part == kTrousersWithShoes || part == kOverallsWithShoes)
            offer.itemType2 = equipType::Foot;
        offer.itemRank = costume->Int("RANK", 0);
        return true;
    });
}

std::vector<ItemShopItem> LoadItemOffers(std::span<const CsvRow> rows) {
    return LoadOffers<ItemShopItem>(rows, [](ItemShopItem& offer, const CsvRow& row) {
        offer.itemType = static_cast<eItemItemType>(row.Int("ITEMTYPE", 0));
        return true;
    });
}

std::vector<CashShopItem> LoadCashOffers(std::span<const CsvRow> rows) {
    return LoadOffers<CashShopItem>(rows, [](CashShopItem& offer, const CsvRow& row) {
        offer.itemType = static_cast<eCashItemType>(row.Int("ITEMTYPE", 0));
        return true;
    });
}

} // namespace corvane
