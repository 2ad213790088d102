#pragma once

#include "engine/core/ref.h"

#include <string_view>

namespace corvane::inline Tavo {

class Character;

/// Lets a player who owns the pick-up item take the weapon of a dead character.
class PickUpManage {
public:
    /// Carries out a pick-up that the battle server has echoed.
    static void Set(Character& picker, Character* victim, std::string_view weaponName);

    void Update();
    /// Whether there is a weapon within reach.
    bool IsUI() const;

private:
    void DistanceCheck();

    Ref<Character> m_target;
};

} // namespace corvane::inline Tavo
