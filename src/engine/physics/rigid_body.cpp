/*
 * Keeps a body's settings and motion, and enters it into the physics space or takes it out as it
 * is enabled, disabled or made kinematic. Every such change goes through `SetSimulated`, which
 * acts only on a real change of state. Velocities and torque set by code are stored here and
 * marked as a push. Joints record the authored pose between two bodies and mark both as ragdoll
 * bones.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/space.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr float kLeastMass = 1e-3f;

} // namespace

REGISTER_COMPONENT(RigidBody);
REGISTER_COMPONENT(RagdollJoint);

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() = default;

void RigidBody::Attached() {
    // The floor keeps the division by mass in `AddImpulse` finite, even for a mass of zero or
    // less.
    mass_ = std::max(fields()["mass"].AsFloat(mass_), kLeastMass);
    drag_ = fields()["drag"].AsFloat(drag_);
    angularDrag_ = fields()["angularDrag"].AsFloat(angularDrag_);
    bounce_ = fields()["bounce"].AsFloat(bounce_);
    friction_ = fields()["friction"].AsFloat(friction_);
    usesGravity_ = fields()["useGravity"].AsBool(usesGravity_);
    isKinematic_ = fields()["isKinematic"].AsBool(isKinematic_);
    if (Collider* collider = object().GetComponent<Collider>())
        Adopt(*collider);
}

void RigidBody::Adopt(Collider& collider) {
    collider.body_ = this;
    // Only the first collider adopted stands for the body's shape, though each one points back to
    // it.
    if (!collider_)
        collider_ = collider;
}

void RigidBody::Enabled() {
    SetSimulated(!isKinematic_);
}

void RigidBody::Disabled() {
    SetSimulated(false);
}

void RigidBody::SetKinematic(bool isKinematic) {
    isKinematic_ = isKinematic;
    // A body that is not live stays out; `Enabled` reads the stored flag later.
    SetSimulated(isLive() && !isKinematic);
}

void RigidBody::SetSimulated(bool isSimulated) {
    if (std::exchange(isSimulated_, isSimulated) == isSimulated)
        return;
    if (isSimulated) {
        // Taken before physics first moves the object, as this is the pose a ragdoll bone returns
        // to.
        poseBeforeFall_ = {object().localPosition(), object().localRotation()};
        physics::Space::instance().Add(*this);
        return;
    }
    physics::Space::instance().Remove(*this);
    velocity_ = angularVelocity_ = torque_ = Vec3{0};
    // Clips seldom key a bone's position, so nothing else would put the skeleton together again.
    if (isRagdollBone_)
        object().SetLocalTransform(poseBeforeFall_->position, poseBeforeFall_->rotation, object().localScale());
}

bool RigidBody::isSleeping() const {
    // A push counts as waking at once, before the next step has dealt with it.
    return moving_ && moving_->isAsleep() && !isPushed_;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (isKinematic_ || !IsFinite(velocity))
        return;
    velocity_ = velocity;
    isPushed_ = true;
}

void RigidBody::SetAngularVelocity(Vec3 degreesPerSecond) {
    if (isKinematic_ || !IsFinite(degreesPerSecond))
        return;
    angularVelocity_ = degreesPerSecond;
    isPushed_ = true;
}

void RigidBody::AddTorque(Vec3 torque) {
    if (isKinematic_ || !IsFinite(torque))
        return;
    torque_ += torque;
    isPushed_ = true;
}

void RagdollJoint::Created() {
    RigidBody* body = object().GetComponent<RigidBody>();
    anchor_ = object().parent() ? object().parent()->GetComponentInParent<RigidBody>() : nullptr;
    if (!body || !anchor_) {
        Log::Warning("the joint of \"{}\" needs a body there and one above", object().path());
        return;
    }
    body->isRagdollBone_ = anchor_->isRagdollBone_ = true;
    // The bone's rotation as seen from its anchor: an anchor turned 90 degrees and a bone turned
    // 120 about the same axis give 30.
    restRotation_ = glm::inverse(anchor_->object().rotation()) * object().rotation();
    swing_ = fields()["swing"].AsFloat(swing_);
    twist_ = fields()["twist"].AsFloat(twist_);
    if (fields().Has("hinge")) {
        const Vec2 range = fields()["hinge"].AsVec2();
        hinge_ = {Normalized(fields()["axis"].AsVec3(kForward)), range.x, range.y};
    }
}

} // namespace corvane
