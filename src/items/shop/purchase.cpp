/*
 * Checks prices against the account's balances, sends requests for gear and records what was
 * obtained. Checking takes nothing off a balance. Items are kept by serial and web items by code,
 * and storing one that is already held updates its entry in place.
 */
#include "items/shop/purchase.h"

#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "items/shop/offers.h"
#include "network/send.h"

#include <algorithm>
#include <limits>

namespace corvane::Purchase {
namespace {

constexpr TextId kCannotBuy{12};
constexpr TextId kTooLittleCash{1163};
constexpr TextId kTooLittleSp{1164};

} // namespace

bool CheckFunds(bool isCash, int price) {
    // A price equal to the balance passes.
    if (price <= (isCash ? MyAccount().cash : MyAccount().salary))
        return true;
    UIManager::OpenTextUI(kCannotBuy, isCash ? kTooLittleCash : kTooLittleSp);
    return false;
}

void RequestGear(const ShopOffer& offer, int periodIdx) {
    const OfferPeriod* period = offer.period(periodIdx);
    if (const auto id = period ? period->requestId() : std::nullopt)
        SendToGameServer(offer.isCash ? QV_BUYCASHITEM_REQ : QV_BUYARMS_REQ, *id, Unused<std::uint16_t>());
}

bool OwnsItem(std::string_view itemCode) {
    // Searches all entries, because the map's key is the serial and not the item code.
    return std::ranges::any_of(MyAccount().qv_item,
                               [itemCode](const auto& entry) { return entry.second.itemcode == itemCode; });
}

bool StoreItem(QV_ITEM item, bool repairs) {
    QV_ITEM* held = MyAccount().qv_item.Find(item.iasn);
    const bool isNew = !held;
    if (isNew)
        held = &MyAccount().qv_item.Set(item.iasn, item);
    // A held item takes over only the days, and the durability if asked; the other fields passed
    // in are dropped.
    held->timeleft = item.timeleft;
    if (repairs)
        held->duration = kWholeDurability;
    return isNew;
}

void StoreWebItem(std::uint32_t code, std::uint32_t days) {
    QV_WEBITEM_DATA* held = MyAccount().qv_webitem.Find(code);
    if (!held) {
        MyAccount().qv_webitem.Set(code, {code, days, 1});
        return;
    }
    held->item_timeleft = days;
    // At 15000 days a count of 1 becomes 2, while 30 days leave it at 1. A count of 255 stays
    // there instead of wrapping to 0.
    if (days >= kForGood && held->item_count < std::numeric_limits<std::uint8_t>::max())
        ++held->item_count;
}

} // namespace corvane::Purchase
