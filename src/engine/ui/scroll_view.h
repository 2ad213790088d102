#pragma once

#include "engine/ui/pointer_events.h"

namespace corvane {

class ScrollView;

/// The bar of a scroll view. Its object is active only while there is something to scroll.
class Scrollbar final : public Widget {
public:
    /// The view's position.
    float value() const;
    void SetValue(float value);

private:
    friend class ScrollView;

    void Attached() override;
    ScrollView& scrollView() const;
    void Follow(const Pointer& pointer);
};

/// Scrolls its content one way by drag, wheel and bar: a ScrollList, ScrollGrid or ScrollPane of the kit.
class ScrollView final : public Widget {
public:
    /// Raised in the late update of every frame in which the content moved.
    Event<> scrolled;

    /// The parent of the cells. Setting its position scrolls too.
    Rect& content() const { return *content_; }
    Scrollbar& scrollbar() const { return *bar_; }
    bool isHorizontal() const { return isHorizontal_; }

    /// 1 at the top and 0 at the bottom; in a horizontal view 0 at the left and 1 at the right.
    float position() const;
    void SetPosition(float position);
    /// How many pixels of the content have passed the top or left edge.
    float offset() const;
    void SetOffset(float offset);
    float maxOffset() const;
    void ScrollToStart() { SetOffset(0); }
    void ScrollToEnd() { SetOffset(maxOffset()); }
    /// Scrolls as little as it takes to show the whole of a cell.
    void Reveal(const Rect& cell);

    /// Whether a drag may pull the content past its ends, from where it springs back.
    void SetElastic(bool elastic) { isElastic_ = elastic; }
    void SetInertia(bool inertia) { hasInertia_ = inertia; }
    void StopMovement() { velocity_ = 0; }

private:
    friend class Scrollbar;

    void Attached() override;
    void LateUpdate() override;
    void Disabled() override;
    float Along(Vec2 vector) const { return isHorizontal_ ? vector.x : vector.y; }
    float viewLength() const;
    float settledMaxOffset() const;
    void MoveTo(float offset);
    void BeginDrag(const Pointer& pointer);
    void Drag(const Pointer& pointer);
    void Coast(float limit);
    void ShowBar(float limit);

    Ref<Rect> content_;
    Ref<Scrollbar> bar_;
    bool isHorizontal_ = false;
    bool isElastic_ = true;
    bool hasInertia_ = true;
    bool isDragged_ = false;
    int dragPointer_ = 0;
    /// The point of the content that the finger holds.
    float dragAnchor_ = 0;
    float velocity_ = 0;
    float lastOffset_ = 0;
    float lastLimit_ = -1;
    std::uint64_t settledRevision_ = 0;
};

} // namespace corvane
