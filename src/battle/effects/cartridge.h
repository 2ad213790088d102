#pragma once

#include "battle/effects/effect.h"

namespace corvane {
class Collider;
}

namespace corvane::inline Tavo {

/// A spent case, which rings where it lands and is gone.
class Cartridge final : public Effect {
public:
    static void Create(Vec3 velocity, Vec3 position, Vec3 forward, std::string_view weaponName);

private:
    void OnAwake() override;
    void Land(const Collider& surface);

    std::string SoundName;
};

} // namespace corvane::inline Tavo
