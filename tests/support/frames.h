#pragma once

#include "engine/core/world.h"

namespace corvane {

inline constexpr float kFrame = 1.f / 60;

/// Steps the bare world, for tests that need neither the window nor the game.
inline void StepFrames(int count = 1, float length = kFrame) {
    for (int i = 0; i < count; ++i)
        World::Step(length);
}

} // namespace corvane
