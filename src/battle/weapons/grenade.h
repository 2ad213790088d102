#pragma once

#include "battle/weapons/event_grenade.h"
#include "battle/weapons/weapon.h"

namespace corvane {
enum class GrenadeKind;
}

namespace corvane::inline Tavo {

/// A throwable in the hand. Pressing fire pulls the pin and releasing it reports the throw; what flies is a
/// ProjectileGrenade, which every client makes when the battle server echoes that report.
class Grenade final : public Weapon {
public:
    using Type = GrenadeKind;

    void Init(Character& player) override;
    void ReceiveEvent(AnimationType action, ThirdType pose) override;
    /// Shows or hides the grenade in the player's hand.
    void SetGrenade(bool value);

    GrenadeType EventGrenadeType = GrenadeType::Grenade;
    /// The seconds until it may be thrown again in the event mode; its owner counts them down.
    float EventCooltime = 0;

private:
    void OnAwake() override;
    void OnInit() override;
    void FireDown() override;
    void FireUp() override;

    void Perform(AnimationType action);
    Routine Release();
    void CallOut() const;
    void Throw();
    Vec3 ThrowVelocity(Vec3 aim) const;
    Type reportedType() const;
    void LeaveIfEmpty();
    void EndThrow();

    std::vector<Ref<Object>> GrenadeObjects;
    RoutineHandle m_routine;
    /// The pin is out.
    bool m_down = false;
    /// Fire has been released since.
    bool m_up = true;
    /// The wind-up is complete.
    bool m_ready = false;
};

} // namespace corvane::inline Tavo
