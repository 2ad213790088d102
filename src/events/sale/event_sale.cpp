/*
 * Turns the rows of a sale list into offers that the shop's own popup can show. MergeByGroup first
 * folds the rows of a group into one entry whose prices and states run in parallel, and LoadOffer
 * then looks that entry up in the two shop tables and builds the matching offer type with the
 * sale's prices. MayShowToday and IsOwned hold the rules for showing a page and marking an offer
 * as owned. Nothing here keeps state, so the results depend on the arguments and the fixed pack
 * table alone.
 */
#include "events/sale/event_sale.h"

#include "engine/core/strings.h"
#include "foundation/tables/csv_table.h"

#include <algorithm>

namespace corvane::sale {
namespace {

constexpr std::pair<std::string_view, std::string_view> kPackageWeapons[] = {
    {"E1363", "A5787"}, {"E1442", "A5815"}, {"E1520", "A5747"}, {"E1552", "A5769"},
    {"E2134", "A5264"}, {"E2980", "A6610"}, {"E2981", "A6604"},
};

// Maps the table's mark for a missing number to 0, so that the mark never ends up in an offer as a
// type or a duration.
int NumberOr0(const CsvRow& row, std::string_view column) {
    const int value = row.Int(column);
    return value == kNoInt ? 0 : value;
}

/// The last shown row of that offer id, by its position.
std::optional<std::size_t> FindRow(std::span<const CsvRow> rows, std::int32_t cid) {
    // The scan goes on after a hit, so a later row wins: with the same id shown at positions 2 and
    // 5, the result is 5.
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CsvRow& row = rows[i];
        if (!row.isEmptyLine() && row.Text("EXPOSURE") != "0" && row.Int("CID") == cid)
            found = i;
    }
    return found;
}

// The position must be a valid one, as FindRow gives it. One body serves both offer types, since
// they share these field names.
template <class Offer>
Offer Build(const Event_Item& entry, std::span<const CsvRow> rows, std::size_t at) {
    const CsvRow& row = rows[at];
    Offer offer;
    offer.itemType = static_cast<decltype(offer.itemType)>(NumberOr0(row, "ITEMTYPE"));
    offer.itemCode = row.Text("ITEMCODE");
    offer.itemName = row.Text("NAME");
    offer.itemInfo = NumberOr0(row, "INFO");
    offer.isCash = ToLower(row.Text("PRICE_TYPE")) == "c";
    offer.isPeriod = ToLower(row.Text("DURATION_TYPE")) == "p";
    const int price = entry.prices.empty() ? 0 : entry.prices.front();
    offer.periods.push_back({row.Text("ITEMID"), price, NumberOr0(row, "DURATION")});
    // With prices {900, 1500} the row found gets 900 and the row right below it 1500. The bounds
    // test must come before that row is touched, as the match may be the table's last row.
    if (offer.isPeriod && entry.prices.size() > 1 && at + 1 < rows.size()) {
        if (const CsvRow& next = rows[at + 1]; !next.isEmptyLine() && next.Text("ITEMCODE") == offer.itemCode)
            offer.periods.push_back({next.Text("ITEMID"), entry.prices[1], NumberOr0(next, "DURATION")});
    }
    return offer;
}

} // namespace

// Rows with groups 4, 9, 4 and prices 100, 200, 150 give two entries, the first with prices {100,
// 150}. The id and discount stay those of the group's first row, and only the first price and
// state of a later row are taken.
std::vector<Event_Item> MergeByGroup(std::span<const Event_Item> rows) {
    std::vector<Event_Item> merged;
    for (const Event_Item& row : rows) {
        const auto same = std::ranges::find(merged, row.group, &Event_Item::group);
        if (same == merged.end()) {
            merged.push_back(row);
            continue;
        }
        if (!row.prices.empty())
            same->prices.push_back(row.prices.front());
        if (!row.state.empty())
            same->state.push_back(row.state.front());
    }
    return merged;
}

// A choice of "no" saved on day 5 blocks day 5 and lapses on day 6; a "yes" holds whatever the
// date.
bool MayShowToday(std::optional<int> mayOpen, int savedDate, int today) {
    return !mayOpen || *mayOpen == 1 || savedDate < today;
}

bool IsOwned(const Event_Item& entry, std::string_view packageWeapon, bool holdsWeapon) {
    // The first two states are looked at, each only after the size shows that it exists. One owned
    // period is enough.
    if (!entry.state.empty() && entry.state[0] != 0)
        return true;
    if (entry.state.size() > 1 && entry.state[1] != 0)
        return true;
    return !packageWeapon.empty() && holdsWeapon;
}

std::string PackageWeapon(std::string_view itemCode) {
    for (const auto& [pack, weapon] : kPackageWeapons) {
        if (pack == itemCode)
            return std::string{weapon};
    }
    return {};
}

std::optional<SaleOffer> LoadOffer(const Event_Item& entry, std::span<const CsvRow> cashRows,
                                   std::span<const CsvRow> itemRows) {
    if (const std::optional<std::size_t> at = FindRow(cashRows, entry.cid))
        return Build<CashShopItem>(entry, cashRows, *at);
    if (const std::optional<std::size_t> at = FindRow(itemRows, entry.cid))
        return Build<ItemShopItem>(entry, itemRows, *at);
    return std::nullopt;
}

} // namespace corvane::sale
