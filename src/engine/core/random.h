#pragma once

#include "engine/core/maths.h"

#include <cstdint>

/// The game's random numbers: one stream, the same on every platform for the same seed. Not for secrets.
namespace corvane::Random {

void Seed(std::uint32_t seed);

/// From 0 up to, but not including, 1.
float Value();
/// From `min` up to, but not including, `max`; `min` when that range is empty.
int Range(int min, int max);
float Range(float min, float max);

Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

} // namespace corvane::Random
