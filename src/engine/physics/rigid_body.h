#pragma once

#include "engine/physics/collider.h"

namespace corvane {

namespace physics {
class MovingBody;
}

/// The beginning of a touch between a body and the scenery.
struct Collision {
    Ref<Collider> collider;
    Vec3 point{0};
    /// Of the surface, towards the body; exactly up on level ground.
    Vec3 normal{0};
};

/// Lets physics move its object, in the shape of the box, sphere or capsule beside it. Code may still place the object
/// at any time. Hiding it, or making it kinematic, ends its motion.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    /// A kinematic body is left to animation and code.
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic);
    /// Whether physics moves it now.
    bool isSimulated() const { return isSimulated_; }
    bool isSleeping() const;

    Vec3 velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);
    /// Degrees a second about the world's axes.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vec3 degreesPerSecond);
    void AddImpulse(Vec3 impulse) { SetVelocity(velocity_ + impulse / mass_); }
    /// Acts during the next fixed step.
    void AddTorque(Vec3 torque);

    float mass() const { return mass_; }
    float bounce() const { return bounce_; }
    float friction() const { return friction_; }
    bool usesGravity() const { return usesGravity_; }
    void SetUseGravity(bool usesGravity) { usesGravity_ = usesGravity; }
    /// The rate at which speed is lost, per second.
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag; }

    /// Raised in the fixed step, after the bounce, for each surface that the body newly touches.
    Event<const Collision&> collided;

private:
    friend class Collider;
    friend class RagdollJoint;
    friend class physics::MovingBody;
    friend class physics::Space;

    /// A place relative to the parent.
    struct LocalPose {
        Vec3 position;
        Quat rotation;
    };

    void Attached() override;
    void Enabled() override;
    void Disabled() override;
    void Adopt(Collider& collider);
    void SetSimulated(bool isSimulated);

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float bounce_ = 0;
    float friction_ = 0.6f;
    bool usesGravity_ = true;
    bool isKinematic_ = false;
    bool isSimulated_ = false;
    /// Code has changed its motion since the last step.
    bool isPushed_ = false;
    bool isRagdollBone_ = false;
    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
    Vec3 torque_{0};
    std::optional<LocalPose> poseBeforeFall_;
    Ref<Collider> collider_;
    std::unique_ptr<physics::MovingBody> moving_;
};

/// Ties its object's body to the nearest body above it while both are simulated.
class RagdollJoint final : public Component {
public:
    /// A hinge's axis in the bone's own space, and its range in degrees from the authored pose.
    struct Hinge {
        Vec3 axis;
        float least;
        float most;
    };

    RigidBody* anchor() const { return anchor_; }
    /// The bone's authored rotation in the space of its anchor.
    Quat restRotation() const { return restRotation_; }
    /// Nothing for a ball joint.
    const std::optional<Hinge>& hinge() const { return hinge_; }
    float swing() const { return swing_; }
    float twist() const { return twist_; }

private:
    void Created() override;

    Ref<RigidBody> anchor_;
    Quat restRotation_ = kNoRotation;
    std::optional<Hinge> hinge_;
    float swing_ = 45;
    float twist_ = 20;
};

} // namespace corvane
