#pragma once

#include <chrono>
#include <cstdint>

/// The game's clock. It moves only when the world steps, so tests decide how fast time passes.
namespace corvane::Time {

inline constexpr float kFixedStep = 0.02f;

/// The length of this frame in seconds; kFixedStep inside a physics step.
float delta();
/// The length of this frame whatever the scale.
float unscaledDelta();
/// Slows or, at 0, halts the game's clock.
void SetScale(float scale);
/// Seconds from the start of the game to the start of this frame.
double now();
std::uint64_t frame();
/// How far this frame lies between the last physics step and the next, from 0 to 1.
float fixedStepFraction();

/// The calendar's time: the system's, unless a date was injected.
std::chrono::sys_seconds utcNow();
std::chrono::year_month_day utcToday();
/// From here on the calendar starts at `date` and follows the game's clock.
void InjectDate(std::chrono::sys_seconds date);

} // namespace corvane::Time
