#pragma once

#include "engine/core/maths.h"
#include "engine/input/key.h"

#include <span>

namespace corvane {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen. It is Began for exactly one frame and Ended or Cancelled for exactly one later frame.
struct Touch {
    /// The lowest number that was free when the finger came down.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// The movement since the last frame.
    Vec2 delta{0};

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// The raw devices as they stand in this frame, whatever widgets lie under the pointer. Positions have y up, on the
/// 1080-line reference.
namespace Input {

bool IsHeld(Key key);
bool WentDown(Key key);
bool CameUp(Key key);

Vec2 mousePosition();
/// The mouse's movement in this frame, right and up, in units of 40 desktop pixels. It goes on at a screen's edge
/// while the cursor is locked.
Vec2 mouseAxes();
/// A locked cursor is hidden and reaches no widget.
void SetCursorLocked(bool locked);
bool isCursorLocked();

/// In the order in which they began.
std::span<const Touch> touches();

void SetGyroscopeEnabled(bool enabled);
bool isGyroscopeEnabled();
/// Radians a second about the screen's x, y and z axes; zero while the gyroscope is off.
Vec3 rotationRate();

} // namespace Input
} // namespace corvane
