#pragma once

#include "engine/core/maths.h"

namespace corvane {

/// An upright rectangle on the screen, in reference pixels from the lower left corner.
struct Area {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};

} // namespace corvane
