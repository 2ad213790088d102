#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

#include <span>

namespace corvane {
class CharacterController;
class Enclosure;
} // namespace corvane

namespace corvane::physics {

class NearbyTriangles;

/// Knows every enabled collider and simulated body, answers questions about them, and runs the fixed step.
class Space {
public:
    static Space& instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// An enabled collider's object changed its layer.
    void Relayer(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    /// An enclosure was put on an object, which may stand above colliders already in the space.
    void EnclosureAdded() { ++enclosuresVersion_; }
    /// An enabled collider's object, or one above it, has another parent, and so perhaps another enclosure.
    void Reenclose(const Collider& collider);

    /// With `nearby`, the meshes that it finds clear of the ray are passed by without walking their trees.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                      NearbyTriangles* nearby = nullptr) const;
    /// What blocks a character within a region; good until the next call.
    std::span<const Obstacle> ObstaclesFor(const CharacterController& walker, const Aabb& region);

    void Step();
    /// Puts the moving bodies' objects where they are at this frame's time.
    void Show();

private:
    /// An enabled collider.
    struct Member {
        Ref<Collider> collider;
        bool isCharacter = false;
        /// Its object's, kept here so that choosing members by layer reads no object.
        int layer = 0;
        /// The nearest above its object, as found when `enclosuresVersion` was current.
        mutable Ref<Enclosure> enclosure;
        mutable std::uint32_t enclosuresVersion = 0;
    };

    /// The places in `colliders_` of the members on the layers of one mask, in that list's order, so that a walk over
    /// them meets what a walk over every member would, in the same order, and ties fall the same way.
    struct Selection {
        LayerMask mask = 0;
        std::uint32_t version = 0;
        std::vector<std::uint32_t> members;
    };

    /// A character or moving body, and a collider that it overlaps, one of them a trigger.
    struct Visit {
        Ref<Collider> visitor;
        Ref<Collider> place;

        bool operator==(const Visit& other) const { return visitor == other.visitor && place == other.place; }
    };

    static bool IsSolid(const Collider& collider);
    /// Whether a ray passes the member's enclosure by, within `reach`, and so the member too.
    bool IsPassedBy(const Member& member, Vec3 origin, Vec3 direction, float reach) const;
    const std::vector<std::uint32_t>& MembersIn(LayerMask mask) const;
    void MoveBodies();
    void RefreshScenery();
    void FindVisits();
    void FindVisitsOf(Collider& visitor, const geometry::Segment& segment, float radius);
    void RaiseEvents();

    std::vector<Member> colliders_;
    /// Moves on whenever a member leaves or changes its layer, which leaves every selection out of date.
    std::uint32_t membersVersion_ = 1;
    mutable std::vector<Selection> selections_;
    mutable std::size_t nextReplaced_ = 0;
    std::uint32_t enclosuresVersion_ = 1;
    /// Numbers the rays, so that an enclosure is measured once for each.
    mutable std::uint32_t rayCount_ = 0;
    /// Parents before their children, since a child's place is written relative to its parent's.
    std::vector<Ref<RigidBody>> bodies_;
    std::vector<Visit> visits_;
    std::vector<Visit> earlierVisits_;

    // Scratch lists, kept so that a frame allocates nothing.
    std::vector<Obstacle> obstacles_;
    /// With their layers, so that the places that a visitor's mask leaves out are passed by without reading them.
    std::vector<std::pair<Ref<Collider>, int>> places_;
    std::vector<std::pair<Ref<Collider>, int>> triggerPlaces_;
    std::vector<std::pair<Ref<RigidBody>, Collision>> collisions_;
};

} // namespace corvane::physics
