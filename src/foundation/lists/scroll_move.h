#pragma once

#include "engine/ui/widget_owner.h"

namespace corvane {

/// Glides the rectangle "content", which is `count` (a field) pages wide, one page at a time.
class ScrollMove final : public WidgetOwner {
public:
    void Right() { TurnTo(page_ + 1); }
    void Left() { TurnTo(page_ - 1); }

private:
    void Started() override;
    void Update() override;
    void TurnTo(int page);
    int count() const;

    Ref<Rect> content;
    Vec2 firstPage_{0};
    int page_ = 0;
    bool isScroll = false;
};

} // namespace corvane
