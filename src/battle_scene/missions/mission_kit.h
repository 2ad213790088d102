#pragma once

#include "battle/effects/effect.h"
#include "battle/teams.h"
#include "engine/physics/physics.h"

#include <optional>

namespace corvane::inline Tavo {

class Character;

/// What the three missions share: the own player, the aim at mission objects, and sounds that they own for a while.
namespace mission {

/// How far the missions look for a mission object; a pick-up reaches further.
inline constexpr float kReach = 1;
inline constexpr float kPickUpReach = 2;

/// The own character, or nothing.
Character* Me();
bool IsRed(eTEAMFLAG team);

/// The mission object that the own camera aims at within `reach`.
std::optional<RaycastHit> Aim(float reach);

/// Shows or hides an object that may be missing, touching it only when its state changes.
void Show(Object* object, bool shown);

/// A pooled sound that one mission started. It is given back only while it is still that mission's turn of it: once
/// it has ended by itself, the pool may have lent the same object to somebody else.
class HeldEffect {
public:
    void Start(std::string_view effect, std::string_view sound, Effect::SoundType type = Effect::SoundType::None);
    void Remove();
    bool isHeld() const;

private:
    Ref<Effect> effect_;
    std::uint32_t use_ = 0;
};

} // namespace mission
} // namespace corvane::inline Tavo
