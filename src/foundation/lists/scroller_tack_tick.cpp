/*
 * Keeps the scroll content on numbered stops, where stop n lies at startPosition + n * interval
 * along one axis. Steps and snaps both go through TargetPosition, which moves the content at once
 * and records the stop.
 */
#include "foundation/lists/scroller_tack_tick.h"

#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace corvane {

REGISTER_COMPONENT(ScrollerTackTick);

void ScrollerTackTick::Created() {
    scroll = GetComponent<ScrollView>();
    PointerEvents::Of(object()).dragEnded.Add(this, [this](const Pointer&) { TouchUpEvent(); });
}

void ScrollerTackTick::TargetPosition(int stop) {
    Vec2 position = scroll->content().position();
    position[axis()] = fields()["startPosition"].AsFloat() + fields()["interval"].AsFloat() * static_cast<float>(stop);
    scroll->content().SetPosition(position);
    currentPosotionCount = stop;
}

void ScrollerTackTick::AddPosition() {
    if (currentPosotionCount < fields()["MaxPositionCount"].AsInt())
        TargetPosition(currentPosotionCount + 1);
}

void ScrollerTackTick::subtractionPosition() {
    if (currentPosotionCount > 0)
        TargetPosition(currentPosotionCount - 1);
}

Routine ScrollerTackTick::Snap() {
    // The view's own motion is halted first, so that it does not carry the content on while the
    // nearest stop is worked out a frame later.
    scroll->StopMovement();
    co_await NextFrame();
    const float travelled = scroll->content().position()[axis()] - fields()["startPosition"].AsFloat();
    // With startPosition 0 and interval -200, content at -330 gives 1.65 and so stop 2.
    const auto nearest = static_cast<int>(std::lround(travelled / fields()["interval"].AsFloat(1)));
    TargetPosition(std::clamp(nearest, 0, std::max(0, fields()["MaxPositionCount"].AsInt())));
    DoEnd.Raise();
    DoEndInt.Raise(0);
}

} // namespace corvane
