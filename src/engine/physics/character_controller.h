#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/nearby_triangles.h"
#include "engine/physics/physics.h"

namespace corvane {

/// An upright capsule that goes where code moves it, as far as the scenery and other characters allow. It has no
/// gravity of its own. To teleport it, set its object's position.
class CharacterController final : public Collider {
public:
    CharacterController();

    /// Slides along walls and climbs steps and slopes without losing speed over the ground. Unless the motion rises, a
    /// standing character keeps to the ground on the way down them too. Does nothing while disabled.
    void Move(Vec3 motion);
    /// Casts a ray as `Physics::Raycast` does, with the same answer, and sooner when it starts near the character, as
    /// a probe of the ground below it does.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) const;
    /// Whether the last move ended on the ground.
    bool isGrounded() const { return isGrounded_; }

    float radius() const { return radius_; }
    void SetRadius(float radius) { Resize(radius_, radius); }
    /// Caps included.
    float height() const { return height_; }
    void SetHeight(float height) { Resize(height_, height); }
    float stepOffset() const { return stepOffset_; }
    float slopeLimit() const { return slopeLimit_; }
    /// How far above the ground it still counts as standing.
    float skinWidth() const { return skinWidth_; }

private:
    friend class physics::Space;

    void Attached() override;
    physics::Shape MakeShape(const Mat4& world) const override;

    float radius_ = 0.4f;
    float height_ = 2;
    float stepOffset_ = 0.35f;
    float slopeLimit_ = 50;
    float skinWidth_ = 0.05f;
    bool isGrounded_ = false;
    /// Only spares work: its answers are those of the meshes themselves.
    mutable physics::NearbyTriangles nearby_;
};

} // namespace corvane
