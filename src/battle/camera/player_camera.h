#pragma once

#include "engine/core/component.h"
#include "engine/core/ray.h"

namespace corvane {
class Camera;
}

namespace corvane::inline Tavo {

class Character;
class Recoil;

/// The battle's main camera: the player's eyes while alive, then a view of the body and of other characters.
class PlayerCamera final : public Component {
public:
    /// The pitch limit, up and down.
    static constexpr float MaxRotate = 75;
    static constexpr float kAheadOfHead = 0.3f;

    PlayerCamera();
    ~PlayerCamera() override;

    /// The aim of every shot, throw and check.
    Ray GetRay() const { return {object().position(), object().forward()}; }
    /// The pitch, positive downwards.
    float GetAimAngle() const { return m_currentRotation.y; }
    void SetRot(float yaw) { m_currentRotation.x = yaw; }
    /// Turns the player's body and moves to its head now, rather than later in the frame.
    void CatchUp();

    void Revive() { m_index = kNotSpectating; }
    void Death();
    /// The character that is shown from outside, if any.
    Character* watched() const { return m_index == kNotSpectating ? nullptr : m_target.get(); }

    void Shake(float value) { StartRoutine(IShake(value)); }
    /// A quick half turn.
    void Reverse();
    /// Magnifies by `value`; 1 is the plain view.
    void SetZoomFOV(float value);

    /// Sets ScreenSpeed from the option, which runs from 0 to 1.
    void SetSensitivity(float value) { ScreenSpeed = Lerp(kSlowestLook, kFastestLook, value); }

    /// Flying freely, away from the body.
    bool Free() const { return m_free; }
    void SetFree(bool isFree);

    /// For mouse and finger.
    float ScreenSpeed = 5;
    float GyroSpeed = 1;
    /// What a scope multiplies ScreenSpeed by.
    float ScreenSpeedZoom = 1;
    /// Look input is ignored.
    bool BlockRotate = false;
    Ref<Camera> Zoom;
    std::unique_ptr<Recoil> _Recoil;

private:
    static constexpr int kNotSpectating = -1;
    static constexpr float kSlowestLook = 1;
    static constexpr float kFastestLook = 8;

    void Created() override;
    void Update() override;
    void LateUpdate() override;

    void Look();
    void LookByTouch();
    /// Turns by degrees right and down, or by less through a scope.
    void Turn(Vec2 degrees);
    void Add(Vec2 degrees);
    /// Yaw and pitch with the recoil.
    Vec2 viewAngles() const;
    void TurnBody(Character& player) const;
    void MoveToEyes(const Character& player);
    void Fly();

    void WatchNext(const Character& player);
    void OrbitTarget();

    Routine IDeath();
    Routine IShake(float value);
    Routine IReverse();

    /// Yaw in [0, 360) and pitch.
    Vec2 m_currentRotation{0};
    Vec3 m_shake{0};
    float m_defaultFOV = 0;
    /// The watched character's place among those that may be watched.
    int m_index = kNotSpectating;
    Ref<Character> m_target;
    RoutineHandle m_deathRoutine;
    RoutineHandle m_reverse;
    bool m_free = false;
};

} // namespace corvane::inline Tavo
