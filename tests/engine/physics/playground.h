#pragma once

#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

#include <gmock/gmock.h>

/// Pieces for building small worlds, and ways to let time pass in them.
namespace corvane::playground {

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, expected) <= tolerance;
}

/// An object from a template's node, written in place.
Object& Make(std::string_view json, Vec3 position = Vec3{0});

/// A block of triangles between two corners, as a map would have it, turned about its middle.
Object& Block(Vec3 least, Vec3 most, Vec3 angles = Vec3{0});
/// Its top is at height 0.
Object& Floor();
/// A slope that rises along z from the origin.
Object& Ramp(float degrees, float length);

void RunFor(float seconds, int framesPerSecond = 60);

/// A character that is moved as the game moves a player.
class Walker {
public:
    explicit Walker(Vec3 position);
    explicit Walker(CharacterController& existing) : controller(existing) {}

    /// One frame's move under gravity.
    void Step(Vec3 velocity, float seconds);
    void Walk(Vec3 velocity, float seconds, int framesPerSecond = 60);
    Vec3 position() const { return controller.object().position(); }

    CharacterController& controller;
    float verticalSpeed = 0;
    int framesInTheAir = 0;
};

} // namespace corvane::playground
