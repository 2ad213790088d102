#pragma once

#include "engine/core/event.h"
#include "engine/ui/rect.h"

namespace corvane {

/// One finger, or the mouse, at the moment of an event. Positions are on the screen, y up.
struct Pointer {
    static constexpr int kMouse = -1;

    int id = kMouse;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// The way since the last event; for the wheel, its notches.
    Vec2 delta{0};
};

/// Makes an object take the pointer. Every finger is followed by itself. A press goes to the front object under it, or
/// to its nearest ancestor that listens; a drag likewise, and an ancestor that takes the drag calls off the click.
class PointerEvents final : public Widget {
public:
    /// The object's pointer events, added if it has none.
    static PointerEvents& Of(Object& object) { return object.GetOrAddComponent<PointerEvents>(); }

    Event<const Pointer&> down;
    /// Follows every `down`, also when the press is cancelled or the object is hidden.
    Event<const Pointer&> up;
    Event<const Pointer&> clicked;
    Event<const Pointer&> dragBegan;
    Event<const Pointer&> dragged;
    Event<const Pointer&> dragEnded;
    Event<const Pointer&> entered;
    Event<const Pointer&> exited;
    Event<const Pointer&> wheeled;

    /// When set, it narrows the rectangle to the points, seen from the pivot, for which it is true.
    std::function<bool(Vec2)> hitShape;
};

/// Whether a press at this screen position would be taken or blocked by a screen.
bool IsPointerOverWidget(Vec2 position);

} // namespace corvane
