#pragma once

#include "engine/core/component.h"

#include <optional>
#include <string>
#include <vector>

namespace corvane {

/// A developer's hook on a battle template: once started, every battle character carries the weapons named in its
/// `Weapons` field (up to four, in the slots of the keys Weapon1 to Weapon4) instead of its room loadout.
class Test final : public Component {
public:
    static constexpr std::size_t kMostWeapons = 4;

    /// The published names; absent until a hook has started.
    static std::optional<std::vector<std::string>> W;

private:
    void Started() override;
};

} // namespace corvane
