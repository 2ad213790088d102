// Sells whatever the client's offer tables list.

#include "engine/core/strings.h"
#include "server/feature.h"
#include "server/features/account_notices.h"
#include "server/features/events/supply_box.h"
#include "server/features/shop/goods.h"

namespace corvane::server {
namespace {

// The value itself goes to the client as a signed byte.
enum class Outcome : std::int8_t { Bought = 1, AlreadyOwned = 2, TooPoor = -1, NotForSale = -2 };

// The column ITEMTYPE of the money and the item table.
constexpr int kSpPack = 1;
constexpr int kPackage = 3;
constexpr int kCapsuleCoupons = 5;
constexpr int kSupplyCoins = 6;
constexpr int kItemBundle = 2;

constexpr std::int32_t kMoneyKindSp = 2;
constexpr std::uint8_t kRewardWebItem = 0;
constexpr std::uint8_t kRewardWeapon = 1;

// A row whose EXPOSURE is "0" is treated like a missing one, so hidden offers cannot be bought by
// their ID.
const CsvRow* FindOffer(const std::string& table, std::int32_t id) {
    const CsvRow* row = FindRow(table, "ITEMID", id);
    return row && row->Text("EXPOSURE") != "0" ? row : nullptr;
}

// The kind is checked as well, so that an ID of one kind cannot be bought through a message meant
// for another.
const CsvRow* FindMoneyOffer(std::int32_t id, int kind) {
    const CsvRow* row = FindOffer("CashShopList", id);
    return row && row->Int("ITEMTYPE") == kind ? row : nullptr;
}

bool IsForCash(const CsvRow& offer) {
    return ToLower(offer.Text("PRICE_TYPE")) == "c";
}

// Gives 0 for every duration type but "p", and 0 days mean for good to the grants that receive it.
int DaysOf(const CsvRow& offer) {
    return ToLower(offer.Text("DURATION_TYPE")) == "p" ? offer.Int("DURATION", 0) : 0;
}

/// Takes the price, or the sale's, and tells the new balance.
Outcome Charge(Player& player, const CsvRow* offer, bool isOwned = false, std::optional<int> salePrice = {}) {
    // The missing offer must be ruled out first, since all that follows reads the row. Callers can
    // therefore pass a lookup's result unchecked. No balance changes unless the outcome is Bought.
    if (!offer)
        return Outcome::NotForSale;
    if (isOwned)
        return Outcome::AlreadyOwned;
    std::int32_t& balance = IsForCash(*offer) ? player.account.cash : player.account.sp;
    // A sale price replaces only the amount; the currency is still the one in the offer's row.
    const int price = salePrice.value_or(offer->Int("PRICE", 0));
    if (balance < price)
        return Outcome::TooPoor;
    balance -= price;
    player.Send(IsForCash(*offer) ? QV_CHECKBALANCE_ACK : QV_GETSALARY_NOTICE, balance);
    return Outcome::Bought;
}

// A rented item does not count as owned, so it can be bought again to add days.
bool OwnsForGood(Account& account, std::string_view code) {
    const QV_ITEM* held = FindItemByCode(account, code);
    return held && held->timeleft >= kPermanentDays;
}

void BuyCharacter(Player& player, Packet& packet) {
    const CsvRow* offer = FindOffer("CharacterShopList", packet.Read<std::int32_t>());
    // Rows with a SET are costumes, which BuyGear sells from the same table.
    if (offer && offer->Text("SET") != "0")
        offer = nullptr;
    // The 0 is only a filler: without an offer, Charge answers NotForSale before it looks at
    // ownership.
    const auto force = static_cast<std::uint16_t>(offer ? offer->Int("CID", 0) : 0);
    const Outcome outcome =
        Charge(player, offer, std::ranges::count(player.account.characters, force, &QV_CHARACTER::army) > 0);
    if (outcome == Outcome::Bought) {
        player.account.AddCharacter(force);
        // The new list of characters goes out before the answer to the purchase.
        SendCharacters(player);
    }
    player.Send(QV_BUYCHARACTER_ACK, I8(outcome));
}

// Looks for a weapon first and for a costume of that ID only when there is none. Both are then
// granted as items by their ITEMCODE.
void BuyGear(Player& player, Packet& packet) {
    const auto id = packet.Read<std::int32_t>();
    const CsvRow* offer = FindOffer("WeaponShopList", id);
    if (const CsvRow* costume = FindOffer("CharacterShopList", id); !offer && costume && costume->Text("SET") != "0")
        offer = costume;
    // Arguments are evaluated before Charge can reject a missing offer, hence the check in front
    // of the ownership test.
    const Outcome outcome = Charge(player, offer, offer && OwnsForGood(player.account, offer->Text("ITEMCODE")));
    if (outcome != Outcome::Bought)
        return player.Send(QV_BUYARMS_ACK, I8(outcome));
    const QV_ITEM item = GrantItem(player.account, offer->Text("ITEMCODE"), DaysOf(*offer));
    player.Send(QV_BUYARMS_ACK, I8(outcome), item.iasn, item.timeleft, item.itemvalue, item.enchant_grade,
                item.enchant_grade2, item.enchant_type, item.itemcode);
}

// Grants every row of the contents table that bears the package's name, with one notice for each.
// A filled WEAPON column makes the row a weapon; otherwise its WEBITEM is granted.
void DeliverPackage(Player& player, const std::string& package) {
    for (const CsvRow& content : ClientTable("PackageContents").rows) {
        if (content.Text("PACKAGE") != package)
            continue;
        const int days = content.Int("DAYS", 0);
        if (const std::string weapon = content.Text("WEAPON"); !weapon.empty()) {
            const QV_ITEM item = GrantItem(player.account, weapon, days);
            player.Send(QV_REWARDITEM_NOTICE, Unused<std::uint16_t>(), kRewardWeapon, I32(item.timeleft), item.itemcode,
                        item.iasn, item.itemvalue);
        } else {
            const QV_WEBITEM_DATA item = GrantWebItem(player, content.Int("WEBITEM", 0), days);
            player.Send(QV_REWARDITEM_NOTICE, Unused<std::uint16_t>(), kRewardWebItem, item.item_timeleft,
                        item.item_code);
        }
    }
}

void BuyItemOrPackage(Player& player, Packet& packet) {
    SellItemOrPackage(player, packet.Read<std::int32_t>());
}

} // namespace

// The item table is searched first, then the packages of the money table. A plain item is granted
// before the answer, which carries its code and time left. Bundles and packages are answered first
// and their contents follow as separate notices.
void SellItemOrPackage(Player& player, std::int32_t id, std::optional<int> price) {
    const CsvRow* item = FindOffer("ItemShopList", id);
    const CsvRow* offer = item ? item : FindMoneyOffer(id, kPackage);
    const Outcome outcome = Charge(player, offer, false, price);
    // `item` is null for a package, so it is tested before its type is read.
    if (outcome == Outcome::Bought && item && item->Int("ITEMTYPE") != kItemBundle) {
        const QV_WEBITEM_DATA held = GrantWebItem(player, item->Int("CID", 0), DaysOf(*item));
        return player.Send(QV_BUYSPITEM_ACK, I8(outcome), held.item_code, held.item_timeleft);
    }
    // Refusals end here too, which is why the outcome is tested again before the delivery.
    player.Send(QV_BUYSPITEM_ACK, I8(outcome), Unused<std::uint32_t>());
    if (outcome == Outcome::Bought)
        DeliverPackage(player, offer->Text("ITEMCODE"));
}

namespace {

// Here Charge takes the price and the SP is added afterwards, so the last notice carries the final
// balance.
void BuySp(Player& player, Packet& packet) {
    packet.Skip<std::int32_t>();
    const CsvRow* offer = FindMoneyOffer(packet.Read<std::int32_t>(), kSpPack);
    // The money notice cannot say no.
    if (const Outcome outcome = Charge(player, offer); outcome != Outcome::Bought)
        return player.Send(QV_BUYSPITEM_ACK, I8(outcome), Unused<std::uint32_t>());
    player.account.sp += offer->Int("ADD_SP", 0);
    player.Send(QV_PLATFORM_BUY_MONEY_NOTICE, kMoneyKindSp, player.account.sp);
}

void BuyCoins(Player& player, Packet& packet) {
    const auto [kind, id] = packet.Read<std::int32_t, std::int32_t>();
    // The kind comes from the client, so only the two kinds of coins are looked up. Any other
    // leaves no offer, and Charge turns that down.
    const CsvRow* offer = kind == kCapsuleCoupons || kind == kSupplyCoins ? FindMoneyOffer(id, kind) : nullptr;
    if (Charge(player, offer) != Outcome::Bought)
        return player.Send(QV_BUY_COIN_ACK, false);
    // The chosen kind decides between supply coins and capsule coupons, and for the latter the
    // currency paid decides which: an offer for cash adds cash coupons, one for SP adds SP
    // coupons. DURATION is the number of coins here, not of days.
    Coupons& coupons = CouponsOf(player.account);
    (kind == kSupplyCoins ? coupons.supplyCoins
     : IsForCash(*offer)  ? coupons.cash
                          : coupons.sp) += offer->Int("DURATION", 0);
    // The event page reads the first count as its supply coins; the shop reads the capsule coupons.
    if (IsAtSupplyBox(player))
        return player.Send(QV_BUY_COIN_ACK, true, player.account.sp, coupons.supplyCoins, coupons.cash);
    player.Send(QV_BUY_COIN_ACK, true, player.account.sp, coupons.sp, coupons.cash);
}

// Two messages lead to BuyGear and two to BuyItemOrPackage; these handlers do not look at which
// one came.
const Feature kPurchases("shop purchases", [](Routes& routes) {
    routes.player.On(QV_BUYCHARACTER_REQ, BuyCharacter);
    routes.player.On(QV_BUYARMS_REQ, BuyGear);
    routes.player.On(QV_BUYCASHITEM_REQ, BuyGear);
    routes.player.On(QV_BUYDIRECTUSECASHITEM_REQ, BuyItemOrPackage);
    routes.player.On(QV_BUYSPITEM_REQ, BuyItemOrPackage);
    routes.player.On(QV_PLATFORM_BUYDIRECTMONEY_REQ, BuySp);
    routes.player.On(QV_BUY_COIN_REQ, BuyCoins);
});

} // namespace
} // namespace corvane::server
