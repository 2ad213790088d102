// What a player does with owned items: repair, sale, recycling and use; and the expiry of web items.

#include "server/accounts/stored.h"
#include "server/feature.h"
#include "server/features/account_notices.h"
#include "server/features/channels.h"

#include <chrono>

namespace corvane::server {
namespace {

// Requests from the client find an item by serial or code, check it, change the account and answer
// with a result code. Weapons go through FindWeapon, and whatever leaves the account through
// RemoveItem also leaves the loadouts and costumes. Timed items age by whole days, at the sign-in
// and on the server's tick, through AgeItems, which remembers the last day it counted.
constexpr std::int8_t kDone = 1;
constexpr std::int8_t kRefused = -3;
constexpr std::int8_t kNeedsNoRepair = -4;
constexpr std::int8_t kCannotPay = -9;

constexpr std::int32_t kPointsPerRepairStep = 1000;
constexpr std::int32_t kSpPerRepairStep = 50;
constexpr std::int32_t kPointsPerCash = 200;

constexpr std::uint16_t kExtraLoadoutsItem = 1017;
constexpr std::uint16_t kNicknameItem = 1029;
constexpr std::uint16_t kNicknameColorItem = 1031;
constexpr std::uint16_t kSupplyVoucher = 1040;
constexpr std::int32_t kVoucherSp = 500;
constexpr std::size_t kBasicLoadouts = 2;

/// The day, counted from 1970, up to which the account's timed items have aged.
struct ItemAge {
    static constexpr auto kKey = "web_item_age";
    // 0 means that the items have not aged yet; AgeItems then only notes the current day.
    std::int64_t day = 0;
};
STORED_FIELDS(ItemAge, day)

QV_ITEM* FindWeapon(Account& account, std::int32_t serial) {
    // Only item codes that begin with A pass as weapons; any other serial gives null, as an
    // unknown one does. The result points into account.items, so it must not be used after
    // RemoveItem.
    QV_ITEM* item = account.FindItem(serial);
    return item && item->itemcode.starts_with('A') ? item : nullptr;
}

/// The stored loadouts and costumes may still hold it, since the client saves them only when its inventory closes.
void RemoveItem(Account& account, std::int32_t serial) {
    std::erase_if(account.items, [serial](const QV_ITEM& item) { return item.iasn == serial; });
    for (QV_WARE& loadout : account.loadouts)
        std::ranges::replace(loadout.iware, serial, 0);
    for (QV_CHARACTER& character : account.characters)
        std::ranges::replace(character.equip_status, std::int64_t{serial}, 0);
}

// Nothing is changed until every check has passed, so a refusal costs nothing.
std::int8_t Repair(Account& account, std::int32_t serial, bool forCash) {
    QV_ITEM* weapon = FindWeapon(account, serial);
    if (!weapon)
        return kRefused;
    const std::int32_t missing = kFullDurability - weapon->duration;
    if (missing <= 0)
        return kNeedsNoRepair;
    // Both prices count whole steps and round down. With 2500 points missing, SP pays 2500 / 1000
    // = 2 steps of 50, so 100, and cash pays 2500 / 200 = 12.
    const std::int32_t cost = forCash ? missing / kPointsPerCash : missing / kPointsPerRepairStep * kSpPerRepairStep;
    // A reference, so that the check and the payment below work on the same balance.
    std::int32_t& balance = forCash ? account.cash : account.sp;
    if (balance < cost)
        return kCannotPay;
    balance -= cost;
    weapon->duration = kFullDurability;
    return kDone;
}

void RepairForSp(Player& player, Packet& packet) {
    const auto serial = packet.Read<std::int32_t>();
    // The repair runs while the arguments are put together, so the SP notice after it already
    // shows the new balance. The notice also follows a refusal.
    player.Send(QV_REPAIRITEM_ACK, Repair(player.account, serial, false), serial);
    player.Send(QV_GETSALARY_NOTICE, player.account.sp);
}

void RepairForCash(Player& player, Packet& packet) {
    const auto serial = packet.Read<std::int32_t>();
    player.Send(QV_REPAIRITEM_ACK, Repair(player.account, serial, true), serial);
}

void Sell(Player& player, Packet& packet) {
    const QV_ITEM* weapon = FindWeapon(player.account, packet.Read<std::int32_t>());
    const CsvRow* offer = weapon ? ClientTable("WeaponShopList").FindRow("ITEMCODE", weapon->itemcode) : nullptr;
    // An unknown weapon or one without an offer ends up with price 0. The test below therefore
    // covers those cases too, and reads the weapon only when the price shows that there is one.
    const int price = offer ? offer->Int("RESELL_PRICE", 0) : 0;
    // Timed weapons can't be sold, only recycled.
    if (price <= 0 || weapon->timeleft < kPermanentDays) {
        player.Send(QV_SELLITEM_ACK, kRefused);
        return;
    }
    // The weapon pointer is invalid from here on; the price was read before.
    RemoveItem(player.account, weapon->iasn);
    player.account.sp += price;
    player.Send(QV_SELLITEM_ACK, kDone);
    player.Send(QV_GETSALARY_NOTICE, player.account.sp);
}

void Recycle(Player& player, Packet& packet) {
    const QV_ITEM* weapon = FindWeapon(player.account, packet.Read<std::int32_t>());
    player.Send(QV_RECYCLE_WEAPON_ACK, I32(weapon ? kDone : kRefused));
    if (!weapon)
        return;
    // The parts are worked out before RemoveItem, which invalidates the pointer.
    const bool isPermanent = weapon->timeleft >= kPermanentDays;
    const std::int32_t coreParts = isPermanent ? 1 : 0;
    // A timed weapon gives one part for each day left and one for the current day: 6 days left
    // give 7 parts, 0 days left give 1. A permanent one gives a single core part instead.
    const std::int32_t normalParts = isPermanent ? 0 : weapon->timeleft + 1;
    RemoveItem(player.account, weapon->iasn);
    player.account.coreCoins += coreParts;
    player.account.normalCoins += normalParts;
    player.Send(QV_RECYCLE_COIN_NOTICE, coreParts, normalParts);
}

void TellRoom(Player& player, CommandId command, const std::string& value) {
    for (Player* member : PlayersInRoomOf(player))
        member->Notify(command, player.id, value);
}

// Returns false before anything has changed, also for codes that have no effect here, so that Use
// can refuse without taking the item.
bool TakeEffect(Player& player, std::uint16_t code, const std::string& value) {
    if (code == kNicknameItem) {
        if (!IsWellFormedNickname(value) || player.server.accounts().FindByNickname(value))
            return false;
        player.account.nickname = value;
        TellRoom(player, QV_PLATFORM_CHANGENICKNAME_NOTICE, value);
    } else if (code == kNicknameColorItem) {
        // The value has to be a Code of the Colors table; other text is refused.
        if (!ClientTable("Colors").FindRow("Code", value))
            return false;
        player.account.nicknameColor = value;
        TellRoom(player, QV_PLATFORM_CHANGENICKNAMECOLOR_NOTICE, value);
    } else if (code == kSupplyVoucher) {
        player.account.sp += kVoucherSp;
        player.Send(QV_GETSALARY_NOTICE, player.account.sp);
    } else {
        return false;
    }
    return true;
}

void Use(Player& player, Packet& packet) {
    const auto [code, value] = packet.Read<std::uint16_t, std::string>();
    QV_WEBITEM_DATA* item = player.account.FindWebItem(code);
    // The order matters: the effect is tried only when the item is held with a count above zero.
    // Below, the count goes down only after a successful effect, so of 3 vouchers 2 remain, and an
    // entry that reaches 0 is erased.
    const bool isUsed = item && item->item_count > 0 && TakeEffect(player, code, value);
    // As in the client, timed items and the colour keep their count.
    if (isUsed && item->item_timeleft >= kPermanentDays && code != kNicknameColorItem && --item->item_count == 0)
        std::erase_if(player.account.webItems, [](const QV_WEBITEM_DATA& held) { return held.item_count == 0; });
    // The item may have been erased by now, so the answer rests on isUsed alone.
    player.Send(QV_SETITEMATTRIBUTE_ACK, isUsed ? kDone : kRefused);
}

void SelectLoadout(Player& player, Packet& packet) {
    // A position beyond the stored loadouts is ignored without an answer.
    if (const auto position = packet.Read<std::uint8_t>(); position < player.account.loadouts.size())
        player.account.selectedLoadout = position;
}

/// Takes `days` off a time left; false when it has run out.
template <class Days>
bool Age(Days& timeLeft, std::int64_t days) {
    // Permanent items don't age.
    if (timeLeft >= kPermanentDays)
        return true;
    // Compared before subtracting, so that an unsigned time left can't wrap around. With 3 days
    // left, 3 days passed leave 0 and the item stays; 4 days passed make it run out.
    if (timeLeft < days)
        return false;
    timeLeft = static_cast<Days>(timeLeft - days);
    return true;
}

/// Lets the timed items lose the days that have passed since they last aged, and takes away those that have run
/// out. Gives the codes of the web items among them.
std::vector<std::uint32_t> AgeItems(Server& server, Account& account) {
    const std::int64_t today = server.utcToday().time_since_epoch().count();
    // Today is stored in every case, also when nothing ages below.
    const std::int64_t lastDay = std::exchange(account.data.Get<ItemAge>().day, today);
    std::vector<std::uint32_t> expired;
    // Nothing ages on the first run, on a second call within the same day, or when the clock
    // stands before the last day.
    if (lastDay == 0 || lastDay >= today)
        return expired;
    const std::int64_t days = today - lastDay;

    // Serials are collected first, because RemoveItem erases from the list that the loop walks
    // through.
    std::vector<std::int32_t> expiredItems;
    for (QV_ITEM& item : account.items) {
        if (!Age(item.timeleft, days))
            expiredItems.push_back(item.iasn);
    }
    for (const std::int32_t serial : expiredItems)
        RemoveItem(account, serial);

    for (QV_WEBITEM_DATA& item : account.webItems) {
        if (!Age(item.item_timeleft, days))
            expired.push_back(item.item_code);
    }
    std::erase_if(account.webItems,
                  [&](const QV_WEBITEM_DATA& item) { return std::ranges::count(expired, item.item_code) > 0; });
    if (std::ranges::count(expired, kExtraLoadoutsItem) > 0) {
        // The smaller of the two sizes, so that the resize can only shorten the list and not add
        // loadouts to an account with fewer.
        account.loadouts.resize(std::min(account.loadouts.size(), kBasicLoadouts));
        // The selection must stay inside the shortened list, so a lost loadout falls back to the
        // first.
        if (account.selectedLoadout >= kBasicLoadouts)
            account.selectedLoadout = 0;
    }
    return expired;
}

void ExpireItems(Player& player) {
    if (const auto expired = AgeItems(player.server, player.account); !expired.empty())
        player.Notify(QV_EXPIRATIONOFTERM_ITEMCODE_NOTICE, Counted<std::uint16_t>(expired));
}

const Feature kInventory("inventory", [](Routes& routes) {
    routes.player.On(QV_REPAIRITEM_REQ, RepairForSp);
    routes.player.On(QV_PLATFORM_TOTAL_REPAIR_REQ, RepairForCash);
    routes.player.On(QV_SELLITEM_REQ, Sell);
    routes.player.On(QV_RECYCLE_WEAPON_REQ, Recycle);
    routes.player.On(QV_SETITEMATTRIBUTE_REQ, Use);
    routes.player.On(QV_CHANGEWARETYPE_REQ, SelectLoadout);
    // Time passes on the server's clock for those who are signed in, and all at once at the sign-in for the others.
    routes.signedIn.Add(ExpireItems);
    // Running this at each tick is cheap: AgeItems returns early until the UTC day changes.
    routes.tick.Add([](Server& server) {
        for (Player* player : server.players())
            ExpireItems(*player);
    });
    // No notice tells a client its last choice: it starts with the first, and repeats its own after a server change.
    routes.signedIn.Add([](Player& player) { player.account.selectedLoadout = 0; });
});

} // namespace
} // namespace corvane::server
