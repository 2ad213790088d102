#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

#include <span>

namespace corvane {
class CharacterController;
}

namespace corvane::physics {

/// Knows every enabled collider and simulated body, answers questions about them, and runs the fixed step.
class Space {
public:
    static Space& instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) const;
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
    };

    /// A character or moving body, and a collider that it overlaps, one of them a trigger.
    struct Visit {
        Ref<Collider> visitor;
        Ref<Collider> place;

        bool operator==(const Visit& other) const { return visitor == other.visitor && place == other.place; }
    };

    static bool IsSolid(const Collider& collider);
    void MoveBodies();
    void RefreshScenery();
    void FindVisits();
    void FindVisitsOf(Collider& visitor, const geometry::Segment& segment, float radius);
    void RaiseEvents();

    std::vector<Member> colliders_;
    /// Parents before their children, since a child's place is written relative to its parent's.
    std::vector<Ref<RigidBody>> bodies_;
    std::vector<Visit> visits_;
    std::vector<Visit> earlierVisits_;

    // Scratch lists, kept so that a frame allocates nothing.
    std::vector<Obstacle> obstacles_;
    std::vector<Ref<Collider>> places_;
    std::vector<std::pair<Ref<RigidBody>, Collision>> collisions_;
};

} // namespace corvane::physics
