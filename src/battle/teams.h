#pragma once

#include "battle/battle_modes.h"
#include "engine/core/ref.h"

#include <map>
#include <vector>

namespace corvane::inline Tavo {

class Character;

/// A battle's characters in the order of their creation: under INDIVIDUAL alone, or under the two teams.
using TeamRoster = std::map<eTEAMFLAG, std::vector<Ref<Character>>>;

/// Each team's rounds won or kill points; empty where there are no teams.
using TeamPoints = std::map<eTEAMFLAG, int>;

} // namespace corvane::inline Tavo
