#pragma once

#include "foundation/records/game_enums.h"

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {
struct LobbyUserData;
}

/// What the room screen and its popups know of modes, maps and sides.
namespace corvane::RoomRules {

enum class Side { Red, Blue };

/// Whether the slot positions stand for two teams.
bool HasSides(EGameModeType mode);
constexpr Side SideOf(int position) {
    return position % 2 == 0 ? Side::Red : Side::Blue;
}
/// The side that has nobody, or two fewer than the other; nothing when the battle would be fair.
std::optional<Side> ShortSide(int red, int blue);

/// Whether the chosen loadout has one; nobody goes into a battle without.
bool HasMainWeapon(const LobbyUserData& account);

/// The victory condition that an item of the mode's dropdown stands for; 0 for an item that it lacks.
std::uint8_t ConditionOfItem(EGameModeType mode, int item);
/// The first item for a condition that the mode lacks.
int ItemOfCondition(EGameModeType mode, std::uint8_t condition);

/// The items of the mode dropdown. Any other mode or item stands for its own number.
EGameModeType ModeOfItem(int item);
int ItemOfMode(EGameModeType mode);

/// Nothing for a map that this client lacks.
std::optional<std::string> MapName(MAP_INDEX map);
/// What the players have to do; empty where there is nothing to say.
std::string MissionText(EGameModeType mode, MAP_INDEX map);

/// As an invitation words them.
std::string ModeName(EGameModeType mode);
std::string ConditionText(EGameModeType mode, std::uint8_t condition);

} // namespace corvane::RoomRules
