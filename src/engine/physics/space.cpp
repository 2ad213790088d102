/*
 * Holds the colliders and simulated bodies, and answers rays and walkers' requests for obstacles
 * from them. Each physics step moves the bodies, then compares which colliders visit which places
 * with the step before, and raises events last, when the lists are complete. Queries find their
 * candidates through cached selections of list places, one per layer mask, which hold only while
 * `membersVersion_` stands still. Rays can also skip whole groups of colliders at once by way of
 * the enclosure above them.
 */
#include "engine/physics/space.h"

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/enclosure.h"
#include "engine/physics/nearby_triangles.h"

#include <algorithm>

namespace corvane::physics {
namespace {

/// Few masks are asked about (the game's handful of ray masks and each walking layer's), so a short list of them does.
constexpr std::size_t kSelectionsKept = 8;

void RaiseOnBoth(Event<Collider&> Collider::*event, Ref<Collider> first, Ref<Collider> second) {
    if (first && second)
        (*first.*event).Raise(*second);
    // Asked again, because the first handler may have ended either object.
    if (first && second)
        (*second.*event).Raise(*first);
}

} // namespace

Space& Space::instance() {
    // Never freed, since objects may end after the statics do.
    static Space* const space = [] {
        auto* made = new Space;
        World::On(Phase::Physics).Add([made] { made->Step(); });
        World::On(Phase::Input).Add([made] { made->Show(); });
        return made;
    }();
    return *space;
}

void Space::Add(Collider& collider) {
    const int layer = collider.object().layer();
    colliders_.push_back({collider, dynamic_cast<CharacterController*>(&collider) != nullptr, layer});
    // The newcomer is last in the list, and so last in every selection that it belongs to.
    const auto place = static_cast<std::uint32_t>(colliders_.size() - 1);
    // Appending keeps current selections valid without a new version. Those already out of date
    // are left alone, as `MembersIn` rebuilds them anyway.
    for (Selection& selection : selections_) {
        if (selection.version == membersVersion_ && (selection.mask & LayerBit(layer)))
            selection.members.push_back(place);
    }
}

void Space::Remove(Collider& collider) {
    // From the back, where a character that is switched off and on for every teleport soon ends up.
    const auto isIt = [&](const Member& member) { return member.collider == &collider; };
    if (const auto found = std::find_if(colliders_.rbegin(), colliders_.rend(), isIt); found != colliders_.rend()) {
        // A reverse iterator's base lies one element further on, so stepping once more first lands
        // on the element found. Erasing shifts every later place, hence the new version.
        colliders_.erase(std::next(found).base());
        ++membersVersion_;
    }
    collider.scenery_.reset();
}

void Space::Relayer(Collider& collider) {
    const int layer = collider.object().layer();
    for (Member& member : colliders_) {
        if (member.collider == &collider && member.layer != layer) {
            member.layer = layer;
            ++membersVersion_;
        }
    }
}

void Space::Reenclose(const Collider& collider) {
    for (Member& member : colliders_) {
        // Makes `IsPassedBy` look the enclosure up again at the next ray, provided that
        // `enclosuresVersion_` is never 0.
        if (member.collider == &collider)
            member.enclosuresVersion = 0;
    }
}

// Finds or makes the selection for a mask and refills it if the list has changed since. The result
// is a reference into the cache: a later call with another mask may move or overwrite it, so it
// should not be held on to.
const std::vector<std::uint32_t>& Space::MembersIn(LayerMask mask) const {
    const auto isFor = [&](const Selection& selection) { return selection.mask == mask; };
    auto found = std::ranges::find_if(selections_, isFor);
    if (found == selections_.end()) {
        if (selections_.size() < kSelectionsKept) {
            found = selections_.insert(selections_.end(), Selection{.mask = mask});
        } else {
            // Slots are replaced in turn: the ninth mask takes slot 0, the tenth slot 1. The old
            // member list is moved along to reuse its memory, and is cleared below.
            found = selections_.begin() + static_cast<std::ptrdiff_t>(nextReplaced_);
            nextReplaced_ = (nextReplaced_ + 1) % kSelectionsKept;
            *found = Selection{.mask = mask, .members = std::move(found->members)};
        }
        // Any version but the current one would do; it sends the new selection through the refill.
        found->version = membersVersion_ - 1;
    }
    if (found->version != membersVersion_) {
        found->members.clear();
        for (std::uint32_t place = 0; place < colliders_.size(); ++place) {
            if (mask & LayerBit(colliders_[place].layer))
                found->members.push_back(place);
        }
        found->version = membersVersion_;
    }
    return found->members;
}

void Space::Add(RigidBody& body) {
    if (!body.moving_)
        body.moving_ = std::make_unique<MovingBody>(body);
    // Puts a body ahead of the first one below it in the hierarchy, so that loops over `bodies_`
    // reach parents first: adding an arm to a list that holds its hand gives arm, hand.
    const auto isBelow = [&](const Ref<RigidBody>& other) { return other->object().IsInside(body.object()); };
    bodies_.insert(std::ranges::find_if(bodies_, isBelow), body);
}

void Space::Remove(RigidBody& body) {
    std::erase(bodies_, &body);
    // Needs an earlier `Add`, which makes `moving_`. The moving part is kept, and a later `Add`
    // uses it again.
    body.moving_->Leave();
}

std::optional<RaycastHit> Space::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                         NearbyTriangles* nearby) const {
    const Vec3 direction = Normalized(ray.direction);
    // The negated comparison refuses a NaN distance too.
    if (direction == Vec3{0} || !IsFinite(direction) || !IsFinite(ray.origin) || !(maxDistance > 0))
        return std::nullopt;
    std::optional<RaycastHit> closest;
    // Makes the answers that enclosures keep from earlier rays out of date.
    ++rayCount_;
    for (const std::uint32_t place : MembersIn(mask)) {
        const Member& member = colliders_[place];
        // Each hit shortens the ray for the colliders after it, so whatever is found later is no
        // farther away and can simply replace `closest`.
        const float reach = closest ? closest->distance : maxDistance;
        // Given the full distance rather than `reach`, so that the answer shared by an enclosure's
        // members does not depend on which of them asks first.
        if (IsPassedBy(member, ray.origin, direction, maxDistance))
            continue;
        const Shape& shape = member.collider->shape();
        if (nearby && shape.kind == Shape::Kind::Mesh) {
            // Widened, so that rounding never leaves the ray's end outside the box that it is held to.
            constexpr float kSlack = 1e-2f;
            const Aabb along = BoundsOf({ray.origin, ray.origin + direction * reach}, kSlack);
            if (Overlap(shape.bounds, along) && nearby->IsClear(shape.mesh, along))
                continue;
        }
        if (const auto entry = shape.Enter(ray.origin, direction, reach))
            closest = {ray.origin + direction * entry->distance, entry->normal, entry->distance, member.collider};
    }
    // Clearings of meshes that this ray did not ask about are dropped, which keeps the store down
    // to what lies around the asker.
    if (nearby)
        nearby->ForgetUnaskedClearings();
    return closest;
}

// Whether the ray misses the sphere of the member's enclosure, so that its shape need not be
// tested. The sphere must therefore hold everything beneath it, or hits would be lost. A member
// with no live enclosure is never skipped.
bool Space::IsPassedBy(const Member& member, Vec3 origin, Vec3 direction, float reach) const {
    if (member.enclosuresVersion != enclosuresVersion_) {
        member.enclosure = member.collider->object().GetComponentInParent<Enclosure>();
        member.enclosuresVersion = enclosuresVersion_;
    }
    const Enclosure* enclosure = member.enclosure;
    if (!enclosure || !enclosure->isLive())
        return false;
    // Worked out once per ray and shared by all members of the enclosure.
    if (enclosure->askedRay_ != rayCount_) {
        // Widened a little, as a shape's own bounds are, so that rounding never turns away a ray that would hit.
        constexpr float kSlack = 1e-2f;
        const Vec3 center = enclosure->object().TransformPoint(enclosure->center());
        // The point of the ray nearest the centre, kept between its ends. For a centre 10 ahead
        // and 3 aside, a long ray gives a gap of 3, and a radius of 2 is passed by; a radius of 4
        // is not.
        const float along = std::clamp(glm::dot(center - origin, direction), 0.0f, reach);
        const float gap = glm::distance(origin + direction * along, center);
        enclosure->isPassedBy_ = gap > enclosure->radius() + kSlack;
        enclosure->askedRay_ = rayCount_;
    }
    return enclosure->isPassedBy_;
}

bool Space::IsSolid(const Collider& collider) {
    // The collider of a simulated body is not solid, even while the body sleeps; that of a
    // kinematic one is.
    return !collider.isTrigger() && !(collider.body_ && collider.body_->isSimulated());
}

// Gathers what may block a walker within `region`. The span looks into `obstacles_`, so the next
// call overwrites it.
std::span<const Obstacle> Space::ObstaclesFor(const CharacterController& walker, const Aabb& region) {
    const LayerMask mask = Physics::CollisionMask(walker.object().layer());
    obstacles_.clear();
    for (const std::uint32_t place : MembersIn(mask)) {
        const Member& member = colliders_[place];
        const Collider& collider = *member.collider;
        if (!IsSolid(collider) || collider.object().IsInside(walker.object()))
            continue;
        // Shapes append to the shared list, so this marks where the present collider's pieces
        // begin, and `yields` is set on those alone.
        const std::size_t first = obstacles_.size();
        if (const Shape& shape = collider.shape(); shape.kind != Shape::Kind::Mesh)
            shape.AddObstacles(region, obstacles_);
        else if (Overlap(shape.bounds, region))
            walker.nearby_.AddObstacles(shape.mesh, region, obstacles_);
        for (Obstacle& obstacle : std::span(obstacles_).subspan(first))
            obstacle.yields = member.isCharacter;
    }
    // Comes after the whole loop, when each mesh still near the walker has been asked about;
    // earlier, it would throw away triangles still in use.
    walker.nearby_.ForgetUnasked();
    return obstacles_;
}

void Space::Step() {
    MoveBodies();
    FindVisits();
    RaiseEvents();
}

void Space::Show() {
    for (RigidBody* body : bodies_)
        body->moving_->Show(Time::fixedStepFraction());
}

void Space::MoveBodies() {
    bool isAnySolidAwake = false;
    bool isAnyDrifterAwake = false;
    for (RigidBody* body : bodies_) {
        MovingBody& moving = *body->moving_;
        // Runs for every body, even when none turns out to be awake, since the questions below
        // come after it.
        moving.Prepare();
        const bool isAwake = moving.isPresent() && !moving.isAsleep();
        (moving.isDrifting() ? isAnyDrifterAwake : isAnySolidAwake) |= isAwake;
    }
    // With every body asleep or absent, neither the scenery nor the dynamics are touched.
    if (!isAnySolidAwake && !isAnyDrifterAwake)
        return;
    // Bodies that meet nothing need no scenery.
    if (isAnySolidAwake)
        RefreshScenery();
    StepDynamics(isAnySolidAwake, isAnyDrifterAwake);
    for (RigidBody* body : bodies_)
        body->moving_->Collect(collisions_);
}

void Space::RefreshScenery() {
    for (const Member& member : colliders_) {
        Collider& collider = *member.collider;
        if (member.isCharacter || !IsSolid(collider)) {
            // A collider that has become a trigger or begun to be simulated since the last refresh
            // gives up its scenery here.
            collider.scenery_.reset();
            continue;
        }
        if (!collider.scenery_)
            collider.scenery_ = std::make_unique<Scenery>(collider);
        collider.scenery_->Refresh();
    }
}

void Space::FindVisits() {
    // Last step's visits become the ones to compare with, and the older list lends its memory to
    // the new.
    std::swap(visits_, earlierVisits_);
    visits_.clear();
    places_.clear();
    triggerPlaces_.clear();
    for (const Member& member : colliders_) {
        // Characters and colliders that belong to a body are never places, only possible visitors,
        // so two characters make no visit.
        if (member.isCharacter || member.collider->body_)
            continue;
        places_.emplace_back(member.collider, member.layer);
        if (member.collider->isTrigger())
            triggerPlaces_.emplace_back(member.collider, member.layer);
    }
    for (const Member& member : colliders_) {
        if (member.isCharacter)
            FindVisitsOf(*member.collider, member.collider->shape().core(), member.collider->shape().radius);
    }
    // A body's whole path counts, or a small fast one would pass a floor unnoticed.
    for (RigidBody* body : bodies_) {
        if (body->moving_->isPresent() && body->collider_)
            FindVisitsOf(*body->collider_, body->moving_->path(), body->collider_->shape().innerRadius());
    }
}

void Space::FindVisitsOf(Collider& visitor, const geometry::Segment& segment, float radius) {
    const LayerMask mask = Physics::CollisionMask(visitor.object().layer());
    const Aabb bounds = BoundsOf(segment, radius);
    // Two solid sides make no visit, so a solid visitor needs only the triggers, kept in their order among the places.
    for (const auto& [place, layer] : visitor.isTrigger() ? places_ : triggerPlaces_) {
        if (!(mask & LayerBit(layer)))
            continue;
        // Cheapest test first; the exact one breaks the place into pieces. A place beneath the
        // visitor's own object is left out.
        if (Overlap(bounds, place->shape().bounds) && !place->object().IsInside(visitor.object()) &&
            place->shape().Touches(segment, radius))
            visits_.push_back({visitor, place});
    }
}

void Space::RaiseEvents() {
    // A handler may put away a body that has further events waiting; those are dropped.
    for (const auto& [body, collision] : collisions_) {
        if (body && body->isSimulated() && collision.collider)
            body->collided.Raise(collision);
    }
    collisions_.clear();
    for (const Visit& visit : earlierVisits_) {
        // A visit that is no longer found has ended. The visitor need not be live, so one just
        // switched off still raises its exit.
        if (std::ranges::find(visits_, visit) == visits_.end())
            RaiseOnBoth(&Collider::triggerExited, visit.visitor, visit.place);
    }
    for (const Visit& visit : visits_) {
        // Only the first step of a visit counts as entering; as long as it is found in both lists,
        // nothing is raised.
        const bool isNew = std::ranges::find(earlierVisits_, visit) == earlierVisits_.end();
        if (isNew && visit.visitor && visit.visitor->isLive())
            RaiseOnBoth(&Collider::triggerEntered, visit.visitor, visit.place);
    }
}

} // namespace corvane::physics
