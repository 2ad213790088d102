#pragma once

#include "foundation/windows/option_ui.h"

/// How the player has chosen to work the fire key.
namespace corvane::inline Tavo::TriggerOptions {

/// Holding the key looks through a scope; a sniper rifle then fires on its release.
inline bool HoldsToZoom() {
    return OptionUI::SniperMode() == 1;
}

inline bool SnipesOnRelease() {
    return OptionUI::SniperMode() != 0;
}

inline bool SwingsOnRelease() {
    return OptionUI::MeleeMode() != 0;
}

} // namespace corvane::inline Tavo::TriggerOptions
