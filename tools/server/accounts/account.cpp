/*
 * Adds records to a player's account and looks them up. Items, characters and loadouts all draw
 * their serial from NextSerial, and adding or finding gives the stored record itself, so changes
 * made through the result change the account.
 */
#include "server/accounts/account.h"

namespace corvane::server {
namespace {

constexpr std::size_t kShortestNickname = 2;
constexpr std::size_t kLongestNickname = 12;

// Gives the first record whose field equals the key, or null. From const records the pointer is to
// const too.
template <class Records, class Key, class Field>
auto* FindBy(Records& records, Field field, Key key) {
    const auto found = std::ranges::find(records, key, field);
    return found == records.end() ? nullptr : &*found;
}

bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

QV_ITEM& Account::AddItem(std::string itemCode, std::uint16_t days) {
    return items.emplace_back(
        QV_ITEM{.iasn = NextSerial(), .itemcode = std::move(itemCode), .duration = kFullDurability, .timeleft = days});
}

QV_CHARACTER& Account::AddCharacter(std::uint16_t forceId) {
    return characters.emplace_back(QV_CHARACTER{.ig_usn = NextSerial(), .army = forceId});
}

QV_WARE& Account::AddLoadout() {
    QV_WARE& loadout = loadouts.emplace_back();
    loadout.iwsn = NextSerial();
    return loadout;
}

QV_ITEM* Account::FindItem(std::int32_t serial) {
    return FindBy(items, &QV_ITEM::iasn, serial);
}

QV_WEBITEM_DATA* Account::FindWebItem(std::uint32_t code) {
    return FindBy(webItems, &QV_WEBITEM_DATA::item_code, code);
}

QV_CHARACTER* Account::FindCharacter(std::int32_t serial) {
    return FindBy(characters, &QV_CHARACTER::ig_usn, serial);
}

// The effect is 0 when mainEmblem matches none of the emblems held.
std::int32_t Account::emblemEffect() const {
    const QV_EMBLEM* emblem = FindBy(emblems, &QV_EMBLEM::define_id, mainEmblem);
    return emblem ? emblem->emblem_effect : 0;
}

// The length is counted in bytes, which here equals characters, since only ASCII passes: Al1 is
// accepted, A_1 and a lone A are not.
bool IsWellFormedNickname(std::string_view nickname) {
    return nickname.size() >= kShortestNickname && nickname.size() <= kLongestNickname &&
           std::ranges::all_of(nickname, IsLetterOrDigit);
}

} // namespace corvane::server
