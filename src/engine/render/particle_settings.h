/*
 * Holds the plain values that steer a particle system, with defaults that emit nothing, as both
 * the rate and the burst are zero. Read overlays them with a description's fields.
 */
#pragma once

#include "engine/core/maths.h"

#include <vector>

namespace corvane {

class Data;

/// What a particle system emits and how it looks; docs/content/models.md explains each field.
struct ParticleSettings {
    enum class Shape { Cone, Sphere, Hemisphere, Ring, Box };
    enum class Facing { Camera, Velocity, Forward, Up };

    struct Range {
        float least = 0;
        float most = 0;
    };

    float duration = 1;
    bool loop = false;
    float delay = 0;
    bool playOnEnable = true;
    float rate = 0;
    int burst = 0;
    // Caps the living particles; a birth beyond it is dropped, not put off.
    int maxParticles = 64;

    Range lifetime{1, 1};
    Range speed;
    Range size{1, 1};
    Range rotation;
    Range spin;
    Color color = kWhite;
    Color color2 = kWhite;
    // Factors over the particle's life, from birth to death; an empty list counts as 1 throughout.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Vec4> colorOverLife;
    float gravity = 0;
    float drag = 0;

    Shape shape = Shape::Cone;
    float angle = 0;
    float radius = 0;
    Vec3 box{1};
    bool isLocal = false;

    Facing facing = Facing::Camera;
    float stretch = 0;
    // Columns, then rows.
    glm::ivec2 sheet{1};
    bool playsSheet = true;

    void Read(const Data& fields);
};

} // namespace corvane
