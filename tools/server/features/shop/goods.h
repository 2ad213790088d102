#pragma once

#include "server/accounts/account.h"

#include <optional>

namespace corvane::server {

class Player;

/// What an account holds beside its SP and cash.
struct Coupons {
    static constexpr auto kKey = "coupons";

    std::int32_t sp = 0;
    std::int32_t cash = 0;
    std::int32_t supplyCoins = 0;
};

Coupons& CouponsOf(Account& account);

/// The item of that code, if the account has one.
QV_ITEM* FindItemByCode(Account& account, std::string_view code);
/// Adds the item, or adds the days to the one that is held and repairs it. 0 days are for good.
QV_ITEM GrantItem(Account& account, const std::string& code, int days);
/// Adds the days to a web item, or with 0 days adds one to its stack. Extra loadouts are made and told at once.
QV_WEBITEM_DATA GrantWebItem(Player& player, std::uint32_t code, int days);
/// Sells an offer of the item tab, or a package, by its ITEMID, at `price` in place of the table's when given.
void SellItemOrPackage(Player& player, std::int32_t id, std::optional<int> price = std::nullopt);

} // namespace corvane::server
