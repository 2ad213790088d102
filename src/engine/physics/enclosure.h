#pragma once

#include "engine/core/component.h"
#include "engine/core/maths.h"

namespace corvane {

namespace physics {
class Space;
}

/// Promises, while enabled, that every collider below its object lies within a sphere about it, so that a ray which
/// passes the sphere by passes them all by without bringing their shapes up to date. A figure's hit boxes follow
/// its bones, which nothing else may need to place in a frame.
class Enclosure final : public Component {
public:
    /// In its object's own space.
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center) { center_ = center; }
    /// In world units, whatever its object's scale.
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

private:
    friend class physics::Space;

    void Attached() override;

    Vec3 center_{0};
    float radius_ = 1;
    /// The last ray asked about it, and whether that ray passed it by.
    mutable std::uint32_t askedRay_ = 0;
    mutable bool isPassedBy_ = false;
};

} // namespace corvane
