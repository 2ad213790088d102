#pragma once

#include "engine/physics/shape.h"

#include <optional>
#include <span>

namespace corvane::physics {

/// An upright capsule and what it can climb.
struct WalkingCapsule {
    float radius = 0;
    float height = 0;
    float stepHeight = 0;
    /// The least y of the normal of a surface that it can stand on.
    float floorNormalY = 0;
    /// How far above a floor it still counts as standing.
    float groundTolerance = 0;
};

/// Slides a capsule through its surroundings: along walls, up steps and slopes, and down them without leaving the
/// ground. It remembers nothing between moves, so a teleport needs no care.
class CapsuleMover {
public:
    /// Where a move ended.
    struct Result {
        Vec3 feet{0};
        bool grounded = false;
    };

    /// The air kept around the capsule, so that rounding never leaves it inside a surface.
    static constexpr float kGap = 0.005f;

    CapsuleMover(const WalkingCapsule& capsule, std::span<const Obstacle> obstacles);

    Result Move(Vec3 feet, Vec3 motion) const;

private:
    /// How the capsule stands to one obstacle.
    struct Contact {
        /// The room left before they touch; negative when they overlap.
        float clearance = 0;
        Vec3 normal{0};
        Vec3 point{0};
    };

    /// Where a sweep was stopped.
    struct Hit {
        float distance = 0;
        Contact contact;
        bool isFloor = false;
    };

    /// A place to stand, and the height at which the capsule touches it.
    struct Footing {
        Vec3 feet{0};
        float level = 0;
    };

    /// The last measure of one obstacle, which a move often takes again from the same place.
    struct Measured {
        Vec3 feet{0};
        Contact contact;
        bool isKnown = false;
    };

    Contact Measure(Vec3 feet, const Obstacle& obstacle) const;
    Contact MeasureAfresh(Vec3 feet, const Obstacle& obstacle) const;
    bool IsFloor(const Obstacle& obstacle, const Contact& contact) const;
    bool IsOutOfReach(Vec3 feet, float reach, const Obstacle& obstacle) const;
    std::optional<Hit> SweepOne(Vec3 feet, Vec3 direction, float reach, const Obstacle& obstacle) const;
    std::optional<Hit> Sweep(Vec3 feet, Vec3 direction, float reach) const;
    std::optional<Footing> FindFooting(Vec3 feet, float depth) const;

    template <class Deflect>
    Vec3 Slide(Vec3 feet, Vec3 motion, Deflect deflect) const;
    Vec3 SlideFreely(Vec3 feet, Vec3 motion) const;
    Vec3 SlideLevel(Vec3 feet, Vec3 motion) const;

    Vec3 PushOut(Vec3 feet) const;
    std::optional<Footing> StepUp(const Footing& from, Vec3 motion) const;
    Result Walk(const Footing& from, Vec3 motion) const;
    Result Fall(Vec3 feet, float depth) const;
    Result Stride(Vec3 feet, Vec3 motion) const;

    WalkingCapsule capsule_;
    std::span<const Obstacle> obstacles_;
    /// One for each obstacle, shared by every mover of the thread, since one move ends before the next begins.
    std::span<Measured> measured_;
};

} // namespace corvane::physics
