#pragma once

#include "engine/core/maths.h"

#include <cstdint>
#include <string>

namespace corvane::inline Tavo {

/// One ray of a shot, as the shooter reports it and as the battle server answers it.
struct ShotRay {
    static constexpr int kNoDamage = -1;

    /// 0 when the ray hurt nobody.
    std::uint16_t attackedId = 0;
    /// The server's answer holds the victim's remaining hit points here.
    int damage = kNoDamage;
    Vec3 fireDir{0};
    Vec3 point{0};
    Vec3 normal{0};
    /// The name of the collider that stopped the ray, if any did.
    std::string hitBoxName;
    int layer = 0;
};

} // namespace corvane::inline Tavo
