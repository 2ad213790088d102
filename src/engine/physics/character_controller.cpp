/*
 * Moves a character by taking its capsule from the cached collider shape, gathering the obstacles
 * around every path the motion could take, and letting a CapsuleMover made for this one move find
 * where the feet end. The object is then shifted by as much as the feet were. Rays go to the same
 * space, along with the character's own store of nearby triangles.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/data.h"
#include "engine/physics/capsule_mover.h"
#include "engine/physics/space.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

/// Everything that a move could meet, wherever it is turned aside to.
Aabb Reach(const Aabb& start, Vec3 motion, const physics::WalkingCapsule& capsule) {
    const float slack = capsule.groundTolerance + physics::CapsuleMover::kGap;
    const float length = glm::length(motion);
    // Climbing keeps the speed over the ground, so the height gained can exceed the motion's
    // length: with the default settings, a motion of 0.1 reaches 0.1 / 0.643 + 0.7 + 0.055, about
    // 0.91, up and down.
    const Vec3 reach{length + slack, length / capsule.floorNormalY + 2 * capsule.stepHeight + slack, length + slack};
    return {start.min - reach, start.max + reach};
}

} // namespace

REGISTER_COMPONENT(CharacterController);

// With the default height of 2, a centre one unit up puts the feet at the object's origin.
CharacterController::CharacterController() : Collider(kUp) {}

void CharacterController::Attached() {
    Collider::Attached();
    radius_ = fields()["radius"].AsFloat(radius_);
    height_ = fields()["height"].AsFloat(height_);
    stepOffset_ = fields()["stepOffset"].AsFloat(stepOffset_);
    slopeLimit_ = fields()["slopeLimit"].AsFloat(slopeLimit_);
    skinWidth_ = fields()["skinWidth"].AsFloat(skinWidth_);
}

physics::Shape CharacterController::MakeShape(const Mat4& world) const {
    // The identity axes below keep the capsule upright however the object is turned; only its
    // centre turns with it.
    const float width = std::max(glm::length(Vec3{world[0]}), glm::length(Vec3{world[2]}));
    return physics::Shape::Capsule(world * Vec4{center(), 1}, glm::mat3{1}, radius_ * width,
                                   height_ * glm::length(Vec3{world[1]}));
}

std::optional<RaycastHit> CharacterController::Raycast(const Ray& ray, float maxDistance, LayerMask mask) const {
    return physics::Space::instance().Raycast(ray, maxDistance, mask, &nearby_);
}

void CharacterController::Move(Vec3 motion) {
    const physics::Shape& form = shape();
    // Returning here leaves isGrounded as the last completed move set it.
    if (!isLive() || !IsFinite(motion) || form.kind == physics::Shape::Kind::None)
        return;
    // Radius and height come from the shape, which is already scaled; the step and the skin are
    // world lengths, whatever the object's scale.
    const physics::WalkingCapsule capsule{.radius = form.radius,
                                          .height = 2 * (form.halfLength + form.radius),
                                          .stepHeight = stepOffset_,
                                          .floorNormalY = std::cos(glm::radians(slopeLimit_)),
                                          .groundTolerance = skinWidth_};
    const Vec3 feet = form.center - kUp * (capsule.height / 2);
    const auto obstacles = physics::Space::instance().ObstaclesFor(*this, Reach(form.bounds, motion, capsule));
    const physics::CapsuleMover::Result result = physics::CapsuleMover{capsule, obstacles}.Move(feet, motion);
    isGrounded_ = result.grounded;
    if (result.feet != feet)
        object().SetPosition(object().position() + (result.feet - feet));
}

} // namespace corvane
