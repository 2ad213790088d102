#pragma once

#include "engine/input/input.h"
#include "engine/ui/pointer_events.h"

#include <map>

namespace corvane {

/// Decides which object each finger and the mouse speak to, and keeps the focused input field up to date.
class InputRouter {
public:
    void Press(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Release(int id, Vec2 position);
    void Cancel(int id);
    void CancelAll();
    /// Where the mouse rests; nothing while it is locked, outside, or a finger.
    void Hover(std::optional<Vec2> position);
    void Wheel(Vec2 position, Vec2 notches);

    /// Lets go of what was hidden or destroyed under a finger, and follows what moved under the mouse.
    void EndFrame();

    static void TakeEdits();
    static void SubmitField();

private:
    struct Grip {
        Pointer pointer;
        Ref<PointerEvents> pressed;
        Ref<PointerEvents> dragged;
        bool isDragging = false;
    };

    void BeginDrag(Grip& grip);
    static void EndPress(Grip& grip);
    static void EndDrag(Grip& grip);
    void RefreshHover();

    std::map<int, Grip> grips_;
    std::optional<Vec2> mouse_;
    Ref<PointerEvents> hovered_;
    std::uint64_t hoverRevision_ = 0;
};

} // namespace corvane
