/*
 * Keeps the account of event points: kills add to it, purchases draw on it and load the bought
 * grenade into the player's slot.
 */
#include "battle/weapons/event_grenade.h"

#include "battle/character/character.h"
#include "battle/weapons/inventory.h"
#include "battle/weapons/weapon.h"
#include "battle/weapons/weapon_hud.h"

namespace corvane::inline Tavo {
namespace {

// Worth 7 x 100 = 700 points, which buys SickSheep at once but not Death at 1000.
constexpr int kKillsGrantedAtStart = 7;

} // namespace

void EventGrenade::Init() {
    for (int kill = 0; kill < kKillsGrantedAtStart; ++kill)
        Kill();
}

void EventGrenade::Kill() {
    Point += KILLPOINT;
    WeaponHud::ShowEventPoints();
}

bool EventGrenade::Buy(GrenadeType type) {
    const auto slot = static_cast<std::size_t>(type);
    // None has the number 4, the size of the table, and is refused here before InfoOf could throw
    // on it.
    if (slot >= GrenadeInfos.size() || Point < InfoOf(type).Price)
        return false;
    Point -= InfoOf(type).Price;
    buys[slot] = true;
    // Without a player the purchase still stands and just the loading is skipped. The count is set
    // to 1, not raised, so buying twice does not stack.
    if (Weapon* grenade = Character::Player ? Character::Player->Inven->Weapons[slot].get() : nullptr)
        grenade->CurrentMagazine = grenade->_Data.Magazine = 1;
    return true;
}

} // namespace corvane::inline Tavo
