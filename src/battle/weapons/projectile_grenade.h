#pragma once

#include "battle/pools/pooling.h"
#include "battle/weapons/grenade.h"

namespace corvane {
class RigidBody;
struct Collision;
} // namespace corvane

namespace corvane::inline Tavo {

class InGameObject;

/// A thrown grenade. It flies on every client, but only the thrower's reports its blast.
class ProjectileGrenade final : public Pooling {
public:
    /// Nothing for a name without a template.
    static ProjectileGrenade* Create(Vec3 pos, Vec3 velocity, std::string_view name, int damage, Character& owner);
    /// Plays a blast that the battle server has answered. `victims` and `damages` pair up by position; the shooter
    /// and any victim may be unknown here.
    static void Bomb(Character* shooter, Vec3 bomb, std::string_view effect, std::span<InGameObject* const> victims,
                     std::span<const int> damages, Grenade::Type type);

    void Fire(Vec3 velocity);
    /// Reports everyone whom the blast reaches, with `damageRatio` for each unit by which he is inside the range.
    void SendBomb(float damageRatio, float range) const;

    Ref<Character> Owner;

private:
    void OnAwake() override;
    void OnRemove() override;

    bool IsEventGrenade(GrenadeType type) const;
    void Bounce(const Collision& collision);
    void LightFuse(float seconds);
    Routine Fuse(float seconds);
    void ReportBlast() const;
    bool Spares(const Character& exposed) const;
    Routine SpreadGas();

    Ref<RigidBody> m_rig;
    /// It has fallen into water, and will not go off.
    bool m_block = false;
    /// The next contact sets it off.
    bool awaitsContact_ = false;
    RoutineHandle m_fireRoutine;
    std::string EffectName;
    Grenade::Type _Type{};
};

} // namespace corvane::inline Tavo
