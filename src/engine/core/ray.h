#pragma once

#include "engine/core/maths.h"

namespace corvane {

/// A start and a direction of any length.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + Normalized(direction) * distance; }
};

} // namespace corvane
