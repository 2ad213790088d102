#pragma once

#include "engine/ui/widget_owner.h"

namespace corvane {

class ScrollView;

/// Moves the content of the scroll view on its object between evenly spaced stops, and snaps it to the nearest when a
/// drag ends. Fields: `startPosition`, `interval`, `MaxPositionCount`, `isX` (true).
class ScrollerTackTick final : public Widget {
public:
    void AddPosition();
    void subtractionPosition();
    void TouchUpEvent() { StartRoutine(Snap()); }

    using DoEndIntMessage = Event<int>;

    int currentPosotionCount = 0;
    /// After a snap.
    Event<> DoEnd;
    /// After a snap, with 0.
    DoEndIntMessage DoEndInt;

private:
    void Created() override;
    void Enabled() override { TargetPosition(0); }
    void TargetPosition(int stop);
    Routine Snap();
    int axis() const { return fields()["isX"].AsBool(true) ? 0 : 1; }

    Ref<ScrollView> scroll;
};

} // namespace corvane
