#pragma once

#include "engine/core/maths.h"

#include <optional>

namespace corvane::inline Tavo {

/// What the player's shots do to the view, the aim and the crosshair. Each value runs to its goal, and a goal that has
/// been reached falls back to 0.
class Recoil {
public:
    /// A row of the Recoil table; all zero for a weapon that is no gun.
    struct Data {
        float Move = 0;
        float MoveValueIncrease = 0;
        float AddRun = 0;
        float AddJump = 0;
        float AddWalk = 0;
        float CrossMax = 0;
        float CrossIncrease = 0;
        float CrossDecrease = 0;
        float CrossDiffer = 0;
        float Incline = 0;
        float ImpactLimitWidth = 0;
        float ImpactMax = 0;
        float ImpactDefault = 0;
        float ImpactIncrease = 0;
        float ImpactDecrease = 0;
        float ImpactForce = 0;
    };

    template <class T>
    struct Pair {
        T current{0};
        T goal{0};
    };

    /// How the shooter carries himself.
    struct Stance {
        bool isCrouched = false;
        bool isMoving = false;
        bool isWalking = false;
        bool isAirborne = false;
    };

    /// One shot of a weapon that fires so many times a minute.
    void Fire(int firingRate);
    /// One frame, in the player's present stance.
    void Update();
    void Advance(float seconds, std::optional<Stance> stance);

    /// The kick in degrees: x adds to the yaw and y to the pitch.
    Vec2 GetRot() const { return Rot.current; }
    /// A random deviation for an aim of length 1.
    Vec3 GetImpact() const;
    /// How far the crosshair's bars stand apart from their rest.
    float GetCross() const { return (CrossFire.current + CrossMove.current) * 2; }

    Data Current;
    Pair<float> CrossFire;
    Pair<float> CrossMove;
    Pair<float> Impact;
    Pair<Vec2> Rot;

private:
    void AdvanceKick(float seconds);
    float MovementSpread(const Stance& stance) const;
};

} // namespace corvane::inline Tavo
