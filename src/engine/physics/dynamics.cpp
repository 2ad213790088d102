#include "engine/physics/dynamics.h"

#include "engine/core/clock.h"
#include "engine/physics/bullet_maths.h"
#include "engine/physics/physics.h"
#include "engine/physics/triangle_mesh.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace corvane::physics {
namespace {

/// Scenery is in the group of its layer; this is the group of all that moves, which is why bodies never meet.
constexpr LayerMask kMovingGroup = LayerBit(Layers::kCount - 1);
constexpr int kSolverIterations = 16;
constexpr int kContactPoolSize = 512;
/// Any overlap deeper than this is undone without adding speed, so a bounce owes nothing to how deep it went.
constexpr float kSilentOverlap = 1e-3f;
/// A fast body is stopped where a sphere of this share of its size touches, so that the next step finds the contact.
constexpr float kSweptShare = 0.9f;
/// The share of its size that a body may travel in a step before it is swept.
constexpr float kUnsweptShare = 0.5f;
constexpr float kRestingSpeed = 0.2f;
constexpr float kRestingSpin = 1;
constexpr float kRestingTime = 1;
/// Radians a second; more cannot be seen, and unsettles the solver.
constexpr float kFastestSpin = 30;
/// Limbs are thin. With their true inertia they would whip about their joints and never settle.
constexpr float kBoneInertia = 4;
/// Once a ragdoll has had time to fall, each further second adds this angular drag and lets more count as rest, which
/// ends the creeping and twitching of limbs caught between a joint's limit and the ground.
constexpr float kFallTime = 2;
constexpr float kStiffening = 20;
/// Contacts whose normals are this alike are the same surface.
constexpr float kSameSurface = 0.9f;
constexpr float kLevelNormalY = 0.9999f;

/// Bullet's world without its guesses at coming contacts, which brake a fast body and rob it of its bounce.
class BouncingWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    void createPredictiveContacts(btScalar) override {}
};

/// Bullet's world for bodies that meet nothing, such as a trigger that falls: it moves them as the other world
/// would, but keeps no boxes and looks for no contacts, which would all be turned away by the bodies' empty masks.
class DriftingWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    void createPredictiveContacts(btScalar) override {}
    void performDiscreteCollisionDetection() override {}
};

bool SmoothSeams(btManifoldPoint& point, const btCollisionObjectWrapper* first, int firstPart, int firstIndex,
                 const btCollisionObjectWrapper* second, int secondPart, int secondIndex) {
    if (second->getCollisionObject()->isStaticObject())
        btAdjustInternalEdgeContacts(point, second, first, secondPart, secondIndex);
    else
        btAdjustInternalEdgeContacts(point, first, second, firstPart, firstIndex);
    return true;
}

btDefaultCollisionConstructionInfo PoolSizes(int contacts) {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = contacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = contacts;
    return info;
}

/// Sets up a world, and Bullet's own settings, which both worlds share: whichever is made first sets them.
void SetUp(btDiscreteDynamicsWorld& world) {
    gContactAddedCallback = SmoothSeams;
    gDeactivationTime = kRestingTime;
    world.getSolverInfo().m_numIterations = kSolverIterations;
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = -kSilentOverlap;
    world.getDispatchInfo().m_allowedCcdPenetration = kSilentOverlap;
    world.setForceUpdateAllAabbs(false);
}

struct Simulation {
    Simulation() { SetUp(world); }

    btDefaultCollisionConfiguration configuration{PoolSizes(kContactPoolSize)};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    BouncingWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// What bodies that meet nothing need of a world.
struct Drift {
    Drift() { SetUp(world); }

    btDefaultCollisionConfiguration configuration{PoolSizes(1)};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DriftingWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Both never freed, since objects may end after the statics do.

btDiscreteDynamicsWorld& world() {
    static auto* const simulation = new Simulation;
    return simulation->world;
}

btDiscreteDynamicsWorld& driftingWorld() {
    static auto* const drift = new Drift;
    return drift->world;
}

btTransform PlaceOf(const Shape& shape) {
    return ToBullet(shape.center, glm::quat_cast(shape.axes));
}

/// A shape in Bullet's terms, remade only when its form changes.
class BulletShape {
public:
    bool Fits(const Shape& shape) const { return source_.HasFormOf(shape); }

    btCollisionShape& For(const Shape& shape) {
        if (!Fits(shape)) {
            source_ = shape;
            convex_ = shape.mesh ? nullptr : MakeConvex(shape);
        }
        return convex_ ? *convex_ : source_.mesh->bulletShape();
    }

private:
    static std::unique_ptr<btCollisionShape> MakeConvex(const Shape& shape) {
        if (shape.kind == Shape::Kind::Box)
            return std::make_unique<btBoxShape>(ToBullet(shape.halfSize));
        if (shape.halfLength > 0)
            return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.halfLength);
        return std::make_unique<btSphereShape>(shape.radius);
    }

    Shape source_;
    std::unique_ptr<btCollisionShape> convex_;
};

/// The angle in radians, from -pi to pi, by which a rotation turns about one axis.
float TurnAbout(Quat rotation, Vec3 axis) {
    const Quat turn = rotation.w < 0 ? -rotation : rotation;
    return 2 * std::atan2(glm::dot(Vec3{turn.x, turn.y, turn.z}, axis), turn.w);
}

// A joint's limits are widened to hold the pose in which the fall begins, or the limb would snap into them.

std::unique_ptr<btTypedConstraint> MakeHinge(const RagdollJoint& joint, btRigidBody& anchor, btRigidBody& bone,
                                             Quat rest) {
    const auto& [axis, least, most] = *joint.hinge();
    const Quat rotation = joint.object().rotation();
    const btTransform frame = ToBullet(joint.object().position(), rotation * FromToRotation(kForward, axis));
    auto hinge = std::make_unique<btHingeConstraint>(anchor, bone, anchor.getWorldTransform().inverseTimes(frame),
                                                     bone.getWorldTransform().inverseTimes(frame), true);
    const float bent = TurnAbout(glm::inverse(rest) * rotation, axis);
    hinge->setLimit(std::min(glm::radians(least) - bent, 0.0f), std::max(glm::radians(most) - bent, 0.0f));
    return hinge;
}

std::unique_ptr<btTypedConstraint> MakeBall(const RagdollJoint& joint, btRigidBody& anchor, btRigidBody& bone,
                                            Quat rest) {
    const Vec3 pivot = joint.object().position();
    const Quat rotation = joint.object().rotation();
    auto ball = std::make_unique<btConeTwistConstraint>(
        anchor, bone, anchor.getWorldTransform().inverseTimes(ToBullet(pivot, rest)),
        bone.getWorldTransform().inverseTimes(ToBullet(pivot, rotation)));
    const float swing = glm::radians(std::max(joint.swing(), AngleBetween(rest * kRight, rotation * kRight)));
    const float twisted = std::abs(TurnAbout(glm::inverse(rest) * rotation, kRight));
    ball->setLimit(swing, swing, std::max(glm::radians(joint.twist()), twisted));
    return ball;
}

/// Calls `visit` with each point at which a body touched the scenery in the last step.
template <class Visitor>
void ForEachContact(btDiscreteDynamicsWorld& world, const btCollisionObject& body, Visitor visit) {
    btDispatcher& dispatcher = *world.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const bool isFirst = manifold.getBody0() == &body;
        if (!isFirst && manifold.getBody1() != &body)
            continue;
        const btCollisionObject& other = *(isFirst ? manifold.getBody1() : manifold.getBody0());
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            const Vec3 normal = FromBullet(isFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
            visit(Collision{*static_cast<const Ref<Collider>*>(other.getUserPointer()),
                            FromBullet(isFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA()),
                            normal.y > kLevelNormalY ? kUp : normal});
        }
    }
}

} // namespace

void StepDynamics(bool solids, bool drifters) {
    if (solids)
        world().stepSimulation(Time::kFixedStep, 0);
    if (drifters)
        driftingWorld().stepSimulation(Time::kFixedStep, 0);
}

struct Scenery::Parts {
    void Leave() {
        if (object.getBroadphaseHandle())
            world().removeCollisionObject(&object);
    }

    Ref<Collider> collider;
    BulletShape shape;
    btCollisionObject object;
    Vec3 center{0};
    glm::mat3 axes{1};
    int layer = 0;
};

Scenery::Scenery(Collider& collider) : parts_(std::make_unique<Parts>()) {
    parts_->collider = collider;
    btCollisionObject& object = parts_->object;
    object.setUserPointer(&parts_->collider);
    // Bullet multiplies those of the two sides, which leaves the body's.
    object.setFriction(1);
    object.setRestitution(1);
    object.setActivationState(ISLAND_SLEEPING);
}

Scenery::~Scenery() {
    parts_->Leave();
}

void Scenery::Refresh() {
    Parts& parts = *parts_;
    const Shape& shape = parts.collider->shape();
    const int layer = parts.collider->object().layer();
    if (!parts.shape.Fits(shape) || layer != parts.layer)
        parts.Leave();
    const bool isPresent = parts.object.getBroadphaseHandle() != nullptr;
    if (shape.kind == Shape::Kind::None || (isPresent && shape.center == parts.center && shape.axes == parts.axes))
        return;

    parts.center = shape.center;
    parts.axes = shape.axes;
    parts.layer = layer;
    parts.object.setWorldTransform(PlaceOf(shape));
    if (isPresent) {
        world().updateSingleAabb(&parts.object);
        return;
    }
    parts.object.setCollisionShape(&parts.shape.For(shape));
    parts.object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                   (shape.mesh ? btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK : 0));
    world().addCollisionObject(&parts.object, static_cast<int>(LayerBit(layer)), static_cast<int>(kMovingGroup));
}

struct MovingBody::Parts {
    BulletShape shape;
    btRigidBody body{1, nullptr, nullptr};
    std::unique_ptr<btTypedConstraint> joint;
    LayerMask mask = 0;
    /// The one that it is in, or was last in.
    btDiscreteDynamicsWorld* world = nullptr;
    float age = 0;
    /// The object in the body's own space, whose origin is the collider's centre.
    btTransform objectPlace;
    btTransform previousPlace;
    RigidBody::LocalPose shown{};
    std::vector<Collision> contacts;
    std::vector<Collision> earlierContacts;
};

MovingBody::MovingBody(RigidBody& body) : body_(body), parts_(std::make_unique<Parts>()) {}

MovingBody::~MovingBody() {
    Leave();
}

bool MovingBody::isPresent() const {
    return parts_->body.isInWorld();
}

bool MovingBody::isAsleep() const {
    return isPresent() && !parts_->body.isActive();
}

bool MovingBody::isDrifting() const {
    return parts_->world == &driftingWorld();
}

geometry::Segment MovingBody::path() const {
    return {FromBullet(parts_->previousPlace.getOrigin()), FromBullet(parts_->body.getWorldTransform().getOrigin())};
}

bool MovingBody::DriftsWith(LayerMask mask) const {
    return mask == 0 && !body_->isRagdollBone_;
}

bool MovingBody::WasPlacedByCode() const {
    const Object& object = body_->object();
    return object.localPosition() != parts_->shown.position || object.localRotation() != parts_->shown.rotation;
}

void MovingBody::Prepare() {
    RigidBody& owner = *body_;
    Collider* collider = owner.collider_;
    if (!collider || !collider->isLive() || collider->shape().innerRadius() <= 0) {
        Leave();
        return;
    }
    const LayerMask mask = collider->isTrigger() ? 0 : Physics::CollisionMask(owner.object().layer()) & ~kMovingGroup;
    // A body that drifted before a joint was tied to it moves over to the world of its bones.
    if (!isPresent() || WasPlacedByCode() || mask != parts_->mask || DriftsWith(mask) != isDrifting() ||
        !parts_->shape.Fits(collider->shape())) {
        Leave();
        parts_->mask = mask;
        Enter(*collider);
    }

    btRigidBody& body = parts_->body;
    parts_->previousPlace = body.getWorldTransform();
    if (std::exchange(owner.isPushed_, false))
        body.activate();
    if (body.isActive())
        ApplyForces();
}

void MovingBody::ApplyForces() {
    RigidBody& owner = *body_;
    btRigidBody& body = parts_->body;
    parts_->age += Time::kFixedStep;
    const float overtime = owner.isRagdollBone_ ? std::max(parts_->age - kFallTime, 0.0f) : 0;
    body.setSleepingThresholds(kRestingSpeed * (1 + overtime), kRestingSpin * (1 + overtime));
    const auto slowed = [](Vec3 speed, float drag) { return ToBullet(speed / (1 + drag * Time::kFixedStep)); };

    const Vec3 push = FromBullet(body.getInvInertiaTensorWorld() * ToBullet(std::exchange(owner.torque_, Vec3{0})));
    const Vec3 spin = glm::radians(owner.angularVelocity_) + push * Time::kFixedStep;
    body.setAngularVelocity(
        slowed(MoveTowards(Vec3{0}, spin, kFastestSpin), owner.angularDrag_ + overtime * kStiffening));
    body.setLinearVelocity(slowed(owner.velocity_, owner.drag_));
    body.setGravity(ToBullet(owner.usesGravity_ ? Physics::gravity() : Vec3{0}));
}

void MovingBody::Enter(Collider& collider) {
    const RigidBody& owner = *body_;
    const Object& object = owner.object();
    const Shape& shape = collider.shape();
    btCollisionShape& bulletShape = parts_->shape.For(shape);
    btVector3 inertia;
    bulletShape.calculateLocalInertia(owner.mass_, inertia);

    btRigidBody& body = parts_->body;
    body.setCollisionShape(&bulletShape);
    body.setMassProps(owner.mass_, inertia * (owner.isRagdollBone_ ? kBoneInertia : 1));
    body.setCenterOfMassTransform(PlaceOf(shape));
    body.setRestitution(owner.bounce_);
    body.setFriction(owner.friction_);
    body.setCcdSweptSphereRadius(shape.innerRadius() * kSweptShare);
    // A body that meets nothing has nothing to be swept against.
    const bool meetsNothing = DriftsWith(parts_->mask);
    body.setCcdMotionThreshold(meetsNothing ? 0 : shape.innerRadius() * kUnsweptShare);
    parts_->world = meetsNothing ? &driftingWorld() : &world();
    parts_->world->addRigidBody(&body, static_cast<int>(kMovingGroup), static_cast<int>(parts_->mask));
    body.activate();
    parts_->age = 0;
    parts_->objectPlace = body.getWorldTransform().inverseTimes(ToBullet(object.position(), object.rotation()));
    parts_->shown = {object.localPosition(), object.localRotation()};

    const RagdollJoint* joint = owner.isRagdollBone_ ? object.GetComponent<RagdollJoint>() : nullptr;
    MovingBody* anchor = joint && joint->anchor() ? joint->anchor()->moving_.get() : nullptr;
    if (anchor && anchor->isPresent())
        Tie(*joint, *anchor);
}

void MovingBody::Tie(const RagdollJoint& joint, MovingBody& anchor) {
    const Quat rest = joint.anchor()->object().rotation() * joint.restRotation();
    parts_->joint = (joint.hinge() ? MakeHinge : MakeBall)(joint, anchor.parts_->body, parts_->body, rest);
    parts_->joint->setUserConstraintPtr(this);
    parts_->world->addConstraint(parts_->joint.get(), true);
}

void MovingBody::Untie() {
    if (parts_->joint)
        parts_->world->removeConstraint(parts_->joint.get());
    parts_->joint.reset();
}

void MovingBody::Leave() {
    if (!isPresent())
        return;
    Untie();
    // What hangs from this body leaves with it, and is tied anew when both are back.
    while (parts_->body.getNumConstraintRefs() > 0)
        static_cast<MovingBody*>(parts_->body.getConstraintRef(0)->getUserConstraintPtr())->Leave();
    parts_->world->removeRigidBody(&parts_->body);
    parts_->contacts.clear();
}

void MovingBody::Collect(std::vector<std::pair<Ref<RigidBody>, Collision>>& collisions) {
    if (!isPresent())
        return;
    Parts& parts = *parts_;
    body_->velocity_ = FromBullet(parts.body.getLinearVelocity());
    body_->angularVelocity_ = glm::degrees(FromBullet(parts.body.getAngularVelocity()));
    if (body_->collided.empty())
        return;

    std::swap(parts.contacts, parts.earlierContacts);
    parts.contacts.clear();
    ForEachContact(*parts.world, parts.body, [&](const Collision& contact) {
        const auto isSame = [&](const Collision& other) {
            return other.collider == contact.collider && glm::dot(other.normal, contact.normal) > kSameSurface;
        };
        if (std::ranges::none_of(parts.contacts, isSame) && std::ranges::none_of(parts.earlierContacts, isSame))
            collisions.emplace_back(body_, contact);
        parts.contacts.push_back(contact);
    });
}

void MovingBody::Show(float fraction) {
    if (!isPresent() || WasPlacedByCode())
        return;
    const btTransform& from = parts_->previousPlace;
    const btTransform& to = parts_->body.getWorldTransform();
    const btTransform between = ToBullet(Lerp(FromBullet(from.getOrigin()), FromBullet(to.getOrigin()), fraction),
                                         Slerp(FromBullet(from.getRotation()), FromBullet(to.getRotation()), fraction));
    const btTransform place = between * parts_->objectPlace;
    Object& object = body_->object();
    object.SetPosition(FromBullet(place.getOrigin()));
    object.SetRotation(FromBullet(place.getRotation()));
    parts_->shown = {object.localPosition(), object.localRotation()};
}

} // namespace corvane::physics
