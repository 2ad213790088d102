#pragma once

#include "engine/core/component.h"

namespace corvane {
class Material;
}

namespace corvane::inline Tavo {

/// Hands one mission object of a map to the mission that uses it, and hides it until that mission shows it.
class MissionItem final : public Component {
public:
    enum class Type { None, Bomb, Escape, Plunder };

    std::shared_ptr<Material> _BombReady;
    std::shared_ptr<Material> _BombInstall;
    Type _Type = Type::None;
    /// Bomb sites 1 and 2; the plunder object 1 and its delivery point 2.
    int index = 0;

private:
    void Attached() override;
    void Created() override;
};

} // namespace corvane::inline Tavo
