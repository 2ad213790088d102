#pragma once

#include "battle/weapons/gun.h"

namespace corvane::inline Tavo {

/// A gun in each hand. They fire in turn, and each has a cooldown of its own.
class GunDual final : public Gun {
public:
    struct Info {
        Ref<Object> obj;
        Ref<Object> Muzzle;
        Ref<Object> Cartridge;
    };

    void Input() override;
    void FireSendTry() override;
    /// The second trigger.
    void FireLeft();
    /// Puts the left gun into a figure's left hand; also outside a battle.
    void SetEnable(Object& hand);

    Info Right;
    Info Left;
    float m_fireCooldownLeft = 0;

private:
    void OnAwake() override;
    void OnInit() override;
    void OnUpdate() override;
    void OnRemove() override;
    void LateUpdate() override;
    void FireReceive() override;

    void BindGuns();
    /// Shows the shot of the gun whose turn it is, passes the turn on and gives the action that it started.
    AnimationType ShowShot();

    bool m_isLeft = false;
    std::optional<Vec3> m_rightMuzzlePos;
};

} // namespace corvane::inline Tavo
