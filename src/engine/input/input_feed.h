#pragma once

#include "engine/input/input.h"

/// The window's side of `Input`. Call these between frames or in Phase::Input; what lasts one frame is forgotten at
/// the frame's end. Positions have y up, on the 1080-line reference.
namespace corvane::InputFeed {

void SetKey(Key key, bool isDown);
void SetMousePosition(Vec2 position);
/// In the desktop's pixels, y up.
void AddMouseMovement(Vec2 pixels);
/// `id` is the system's own and may be any number.
void SetTouch(int id, TouchPhase phase, Vec2 position);
void SetRotationRate(Vec3 radiansPerSecond);
/// Lets go of every key and cancels every touch, as when the window loses the focus.
void ReleaseAll();

} // namespace corvane::InputFeed
