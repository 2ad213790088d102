#pragma once

#include "engine/core/layers.h"
#include "engine/physics/rigid_body.h"

// The stand-ins that Bullet moves. Only what tumbles, and what it can tumble against, is ever given to Bullet.
namespace corvane::physics {

/// Advances the moving bodies that have been prepared by one fixed step: those that meet the scenery, and those that
/// meet nothing.
void StepDynamics(bool solids, bool drifters);

/// A solid collider as something for moving bodies to land on.
class Scenery {
public:
    explicit Scenery(Collider& collider);
    ~Scenery();

    /// Follows the collider's shape, place and layer.
    void Refresh();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// A rigid body inside the simulation. It is kept between uses, so that a pooled object allocates it once.
class MovingBody {
public:
    explicit MovingBody(RigidBody& body);
    ~MovingBody();

    /// Takes over what code has done to the body, and joins the simulation if need be. A joint's anchor goes first.
    void Prepare();
    /// Hands the new motion back, and calls for the events of new contacts.
    void Collect(std::vector<std::pair<Ref<RigidBody>, Collision>>& collisions);
    /// Puts the object between the last two steps.
    void Show(float fraction);
    void Leave();

    bool isPresent() const;
    bool isAsleep() const;
    /// Whether it meets nothing, and so needs no scenery.
    bool isDrifting() const;
    /// The way that its centre went in the last step.
    geometry::Segment path() const;

private:
    struct Parts;

    void Enter(Collider& collider);
    void ApplyForces();
    void Tie(const RagdollJoint& joint, MovingBody& anchor);
    void Untie();
    bool WasPlacedByCode() const;
    /// Whether with that mask it moves in the world that looks for no contacts. A ragdoll's bones, the anchors among
    /// them, stay together in the other, which holds their joints.
    bool DriftsWith(LayerMask mask) const;

    Ref<RigidBody> body_;
    std::unique_ptr<Parts> parts_;
};

} // namespace corvane::physics
