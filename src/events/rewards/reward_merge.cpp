/*
 * Writes a granted reward into the local account data and returns a copy of the resulting record,
 * so changing the result does not change the account. Item works on items with a serial of their
 * own, while the other three work on stacks keyed by item code. All of them update a stored record
 * if there is one and add a new one otherwise; they differ in how they treat time and count.
 */
#include "events/rewards/reward_merge.h"

#include <algorithm>
#include <limits>

namespace corvane::RewardMerge {
namespace {

constexpr std::int32_t kWholeDurability = 10000;
/// From this time left on an item never expires.
constexpr std::uint32_t kPermanentDays = 15000;

/// The count is a byte: a full stack stays full rather than wrapping to nothing.
void AddOne(QV_WEBITEM_DATA& item) {
    if (item.item_count < std::numeric_limits<std::uint8_t>::max())
        ++item.item_count;
}

QV_WEBITEM_DATA Add(LobbyUserData& account, QV_WEBITEM_DATA item) {
    return account.qv_webitem.Set(item.item_code, item);
}

} // namespace

QV_ITEM Item(LobbyUserData& account, std::int32_t serial, const std::string& code, std::uint32_t timeleft,
             HeldItem held) {
    if (QV_ITEM* stored = account.qv_item.Find(serial)) {
        stored->timeleft = static_cast<std::uint16_t>(timeleft);
        // Other kinds of grant renew the time but keep the wear the item already has.
        if (held == HeldItem::Repaired)
            stored->duration = kWholeDurability;
        return *stored;
    }
    // The key list is checked separately from the item map, so a serial already listed there is
    // not entered twice.
    if (std::ranges::find(account.qv_itemKey, serial) == account.qv_itemKey.end())
        account.qv_itemKey.push_back(serial);
    return account.qv_item.Set(serial, QV_ITEM{.iasn = serial,
                                               .itemcode = code,
                                               .duration = kWholeDurability,
                                               .timeleft = static_cast<std::uint16_t>(timeleft)});
}

QV_WEBITEM_DATA Counted(LobbyUserData& account, std::uint32_t code) {
    if (QV_WEBITEM_DATA* stored = account.qv_webitem.Find(code)) {
        AddOne(*stored);
        return *stored;
    }
    // A counted item has no time limit: it starts at the permanent mark with a count of one.
    return Add(account, {code, kPermanentDays, 1});
}

QV_WEBITEM_DATA Timed(LobbyUserData& account, std::uint32_t code, std::uint32_t timeleft) {
    if (QV_WEBITEM_DATA* stored = account.qv_webitem.Find(code)) {
        stored->item_timeleft = timeleft;
        // The new time replaces the old one. A grant of 30 leaves the count alone, while one of
        // 15000 also adds one to the stack.
        if (timeleft >= kPermanentDays)
            AddOne(*stored);
        return *stored;
    }
    return Add(account, {code, timeleft, 1});
}

QV_WEBITEM_DATA AttendanceCounted(LobbyUserData& account, std::uint32_t code, std::uint32_t amount) {
    if (QV_WEBITEM_DATA* stored = account.qv_webitem.Find(code)) {
        if (amount >= kPermanentDays)
            AddOne(*stored);
        return *stored;
    }
    // For a new entry the amount is stored as its time left, and the count starts at one.
    return Add(account, {code, amount, 1});
}

} // namespace corvane::RewardMerge
