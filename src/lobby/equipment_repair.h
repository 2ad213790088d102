#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Brings an account's costumes, loadouts and badges in line with what it still owns.
namespace corvane {

struct LobbyUserData;
struct QV_CHARACTER;
struct QV_ITEM;

/// The loadout slots of the weapon that the lobby's character holds, and of the sidearm.
inline constexpr std::size_t kMainWeaponSlot = 0;
inline constexpr std::size_t kSecondaryWeaponSlot = 5;

/// The character in use; nothing when the account lacks it.
QV_CHARACTER* FindMainCharacter(LobbyUserData& account);

/// Adds or drops the extra loadouts, as their web item is held or not, and falls back on the first loadout when the
/// one in use is gone.
void FitLoadoutCount(LobbyUserData& account);
/// Empties every slot whose item is gone, adds or drops the extra loadouts, and takes off impossible badges.
void RepairEquipment(LobbyUserData& account);
/// Empties every main and secondary slot whose weapon has no durability left.
void RemoveWornOutWeapons(LobbyUserData& account);

/// The owned items in the character's costume slots, in slot order.
std::vector<QV_ITEM> WornItems(const LobbyUserData& account, const QV_CHARACTER& character);
/// The item in the main slot of a loadout; nothing without that loadout or item.
const QV_ITEM* FindMainWeapon(const LobbyUserData& account, std::size_t loadout);

} // namespace corvane
