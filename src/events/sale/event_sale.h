#pragma once

#include "items/shop/offers.h"

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace corvane {

class CsvRow;

/// One discounted offer. Rows of one group are the periods of one offer.
struct Event_Item {
    std::int32_t cid = 0;
    std::int32_t discount = 0;
    std::vector<std::int32_t> prices;
    std::int32_t group = 0;
    std::vector<std::int32_t> state;
};

/// What the last sale list held, for as long as the lobby lives.
struct EventSale {
    std::vector<Event_Item> eventItemList;
};

namespace sale {

/// The sale shows exactly this many offers.
inline constexpr std::size_t kOffers = 3;

/// Joins the rows of each group into its first, in order of first appearance.
std::vector<Event_Item> MergeByGroup(std::span<const Event_Item> rows);

/// Whether a once-a-day choice lets a page show today: a missing choice does, and so does any choice of an earlier day.
bool MayShowToday(std::optional<int> mayOpen, int savedDate, int today);

/// Whether the player owns the offer: the server says so, or it is a pack whose weapon the player holds.
bool IsOwned(const Event_Item& entry, std::string_view packageWeapon, bool holdsWeapon);

/// The weapon that owning a pack of that item code means, or "".
std::string PackageWeapon(std::string_view itemCode);

/// The offer of a sale entry with its sale prices, from the money table or else the item table. A second period
/// comes from the next row only when it sells the same item and the sale has a second price.
using SaleOffer = std::variant<CashShopItem, ItemShopItem>;
std::optional<SaleOffer> LoadOffer(const Event_Item& entry, std::span<const CsvRow> cashRows,
                                   std::span<const CsvRow> itemRows);

} // namespace sale

/// After the sale list: the event page in a web view, at most once a run and unless switched off today.
void ShowWebView(const std::string& url);
/// Then the sale popup, unless switched off today.
void ShowEvent();

} // namespace corvane
