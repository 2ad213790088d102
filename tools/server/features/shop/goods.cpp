/*
 * Keeps an account's coupons and grants items and web items to it. Both grants first look for an
 * entry that is already held, add one if there is none, and work out its time by one shared rule,
 * so a repeated rental lengthens the entry instead of doubling it. What they return is a copy made
 * after the change, ready to be sent.
 */
#include "server/features/shop/goods.h"

#include "server/accounts/stored.h"
#include "server/feature.h"

namespace corvane::server {

STORED_FIELDS(Coupons, sp, cash, supplyCoins)

namespace {

constexpr std::uint32_t kExtraLoadouts = 1017;
constexpr std::size_t kMostLoadouts = 4;
constexpr std::uint8_t kLargestStack = 255;

/// Rented days never add up to an item that is kept for good.
std::uint16_t Extended(std::uint32_t held, int days) {
    if (days <= 0 || held >= kPermanentDays)
        return kPermanentDays;
    // Held 5 days and 30 more make 35; a sum that reaches kPermanentDays stops one day short of
    // it.
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(held + days, kPermanentDays - 1));
}

void AddExtraLoadouts(Player& player) {
    Account& account = player.account;
    if (account.loadouts.size() >= kMostLoadouts)
        return;
    while (account.loadouts.size() < kMostLoadouts)
        account.AddLoadout();
    player.Send(QV_BUYWARESERIAL_NOTICE, account.loadouts[kMostLoadouts - 2].iwsn, account.loadouts.back().iwsn);
}

} // namespace

Coupons& CouponsOf(Account& account) {
    return account.data.Get<Coupons>();
}

QV_ITEM* FindItemByCode(Account& account, std::string_view code) {
    const auto found = std::ranges::find(account.items, code, &QV_ITEM::itemcode);
    return found == account.items.end() ? nullptr : &*found;
}

QV_ITEM GrantItem(Account& account, const std::string& code, int days) {
    QV_ITEM* held = FindItemByCode(account, code);
    if (!held)
        return account.AddItem(code, Extended(0, days));
    held->timeleft = Extended(held->timeleft, days);
    held->duration = kFullDurability;
    return *held;
}

QV_WEBITEM_DATA GrantWebItem(Player& player, std::uint32_t code, int days) {
    QV_WEBITEM_DATA* held = player.account.FindWebItem(code);
    if (!held)
        held = &player.account.webItems.emplace_back(QV_WEBITEM_DATA{code, 0, 0});
    held->item_timeleft = Extended(held->item_timeleft, days);
    // A new entry starts at 1. After that a rental only grows longer, while a permanent entry
    // gains one per grant up to kLargestStack.
    if (held->item_count == 0 || (held->item_timeleft >= kPermanentDays && held->item_count < kLargestStack))
        ++held->item_count;
    if (code == kExtraLoadouts)
        AddExtraLoadouts(player);
    return *held;
}

} // namespace corvane::server
