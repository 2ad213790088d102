/*
 * Serves game time out of the shared `detail::clockState`, writing nothing there but the scale.
 * The calendar asks the system clock until a start is injected, and from then on adds the whole
 * seconds played to it.
 */
#include "engine/core/clock.h"

#include "engine/core/clock_state.h"
#include "engine/core/maths.h"

#include <optional>

namespace corvane::Time {
namespace {

std::optional<std::chrono::sys_seconds> injectedStart;

std::chrono::seconds WholeSecondsPlayed() {
    return std::chrono::seconds{static_cast<std::int64_t>(now())};
}

} // namespace

float delta() {
    return detail::clockState.delta;
}

float unscaledDelta() {
    return detail::clockState.unscaledDelta;
}

void SetScale(float scale) {
    detail::clockState.scale = scale;
}

double now() {
    return detail::clockState.now;
}

std::uint64_t frame() {
    return detail::clockState.frame;
}

float fixedStepFraction() {
    return Clamp01(static_cast<float>(detail::clockState.unsimulated) / kFixedStep);
}

std::chrono::sys_seconds utcNow() {
    if (injectedStart)
        return *injectedStart + WholeSecondsPlayed();
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::chrono::year_month_day utcToday() {
    return std::chrono::floor<std::chrono::days>(utcNow());
}

void InjectDate(std::chrono::sys_seconds date) {
    // Taking off the seconds already played makes the calendar read `date` at this moment:
    // injected 90 s into the game, it reads `date` plus 10 s at 100 s.
    injectedStart = date - WholeSecondsPlayed();
}

} // namespace corvane::Time
