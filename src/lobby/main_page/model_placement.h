#pragma once

#include "engine/core/maths.h"
#include "foundation/screens/lobby_roles.h"

namespace corvane {

inline constexpr Vec3 kFacingTheCamera{0, 180, 0};

/// Where a page has its 3D model.
struct ModelPlacement {
    Vec3 position{0};
    float scale = 1;
    /// How far to the right of the middle it appears, as a share of the screen's width.
    float screenShift = 0;
    /// How much nearer to the middle than on the main page it ends above and below, as a share of the height.
    float screenInset = 0;
};

constexpr ModelPlacement PlacementOn(PageState page) {
    switch (page) {
    case PageState::Shop: return {{1.1f, 0.6f, 0}, 0.75f, 623.f / 1920, 150.f / 1080};
    case PageState::Inventory: return {{1.2f, 0.6f, 0}, 0.75f, 680.f / 1920, 150.f / 1080};
    case PageState::Profile: return {{-0.95f, 1.13f, 0}, 0.4f, -500.f / 1920, 200.f / 1080};
    default: return {};
    }
}

} // namespace corvane
