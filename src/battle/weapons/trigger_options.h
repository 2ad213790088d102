#pragma once

#include "foundation/options/game_optione.h"

/// How the player has chosen to work the fire key.
namespace corvane::inline Tavo::TriggerOptions {

/// Holding the key looks through a scope; a sniper rifle then fires on its release.
inline bool HoldsToZoom() {
    return Game_Optione::instance().SniperModeValue.remembered() == 1;
}

inline bool SnipesOnRelease() {
    return Game_Optione::instance().SniperModeValue.remembered() != 0;
}

inline bool SwingsOnRelease() {
    return Game_Optione::instance().MeleeModeValue.remembered() != 0;
}

} // namespace corvane::inline Tavo::TriggerOptions
