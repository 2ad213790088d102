#pragma once

#include "art/core/statement.h"
#include "art/map/solid.h"

namespace corvane::art::maps {

/// What a solid is made of: a `surface` declaration, tinted.
struct Paint {
    const Statement* surface = nullptr;
    Color color = kWhite;
};

enum class Role {
    Whole,   ///< Seen and collided with.
    Decor,   ///< Only seen.
    Hull,    ///< Only collided with, as its surface.
    Barrier, ///< Stops characters and nothing else.
};

struct Piece {
    Solid solid;
    Paint paint;
    Role role = Role::Whole;
    bool round = false;

    bool visible() const { return role == Role::Whole || role == Role::Decor; }
};

/// A trigger on a layer of its own.
struct Volume {
    std::string layer;
    Extent extent;
};

/// A light that is baked into the vertex colours.
struct Lamp {
    Vec3 position;
    Vec3 color;
    float range = 0;
};

struct Pose {
    Vec3 position{0};
    float yaw = 0;
};

/// An instance of a template in the scene.
struct PlacedObject {
    std::string name;
    std::string templatePath;
    Pose pose;
};

/// Everything in a map, in the map's space.
struct Scenery {
    /// Where players can be.
    Extent bounds;
    std::vector<Piece> pieces;
    std::vector<Volume> volumes;
    std::vector<Lamp> lamps;
    std::vector<PlacedObject> objects;
    std::vector<Pose> redSpawns;
    std::vector<Pose> blueSpawns;
    std::vector<Pose> individualSpawns;
};

} // namespace corvane::art::maps
