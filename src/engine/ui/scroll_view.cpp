/*
 * Scrolls by shifting a content rectangle inside its view. The shift itself is the only record of
 * the offset: drag, wheel, bar and calls from code all write it through MoveTo, and offset() reads
 * it back. Once a frame LateUpdate either measures the speed of a drag or lets the content coast,
 * then compares offset and limit with those of the frame before to update the bar and raise
 * `scrolled`. Attached must have run first, as it finds the content and the bar that the other
 * methods use.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/ui/detail/view.h"

namespace corvane {
namespace {

constexpr float kPixelsPerNotch = 120;
/// The share of its speed that a flung content keeps after one second.
constexpr float kSpeedKeptPerSecond = 0.05f;
constexpr float kSlowestSpeed = 20;
/// How quickly, per second, the measured speed follows the finger and an overshoot shrinks.
constexpr float kSpeedResponse = 20;
constexpr float kSpringRate = 14;
// In pixels. An overshoot no larger than this snaps to the end, and a view with no more than this
// to scroll hides its bar.
constexpr float kRestDistance = 0.5f;
constexpr float kPullResistance = 0.55f;
constexpr float kShortestHandle = 0.08f;

/// How far the content follows a pull past its end: ever less, and never the view's whole length.
float Stretched(float pull, float viewLength) {
    const float resisted = pull * kPullResistance;
    // In a view of 400 a pull of 200 is resisted to 110 and moves the content 110 * 400 / 510,
    // about 86. Only the divisor takes the absolute value, so a pull past the start stays
    // negative.
    return resisted * viewLength / (std::abs(resisted) + std::max(viewLength, 1.0f));
}

} // namespace

REGISTER_COMPONENT(Scrollbar);
REGISTER_COMPONENT(ScrollView);

float Scrollbar::value() const {
    return scrollView().position();
}

void Scrollbar::SetValue(float value) {
    scrollView().SetPosition(value);
}

void Scrollbar::Attached() {
    PointerEvents& events = PointerEvents::Of(object());
    events.down.Add(this, &Scrollbar::Follow);
    events.dragged.Add(this, &Scrollbar::Follow);
    events.up.Add(this, [this](const Pointer&) { view().Set("pressed", false); });
}

ScrollView& Scrollbar::scrollView() const {
    return *object().GetComponentInParent<ScrollView>();
}

void Scrollbar::Follow(const Pointer& pointer) {
    ScrollView& scrolled = scrollView();
    const float span = view().Get("span").AsFloat();
    const float share = scrolled.Along(view().FromCorner(pointer.position)) / scrolled.Along(view().size());
    view().Set("pressed", true);
    // Puts the middle of the handle under the pointer. With a span of 0.25 a share of 0.125 gives
    // the start, 0.5 the middle and 0.875 the end; SetOffset clamps what lies beyond. A span of 1
    // would divide by zero.
    if (span < 1)
        scrolled.SetOffset((share - span / 2) / (1 - span) * scrolled.maxOffset());
}

float ScrollView::position() const {
    const float limit = maxOffset();
    const float passed = limit > 0 ? offset() / limit : 0;
    return isHorizontal_ ? passed : 1 - passed;
}

void ScrollView::SetPosition(float position) {
    SetOffset((isHorizontal_ ? position : 1 - position) * maxOffset());
}

float ScrollView::offset() const {
    // Undoes the signs of MoveTo: a horizontal offset is a shift to negative x, a vertical one a
    // shift to positive y.
    return Along(content_->view().shift() * Vec2{-1, 1});
}

void ScrollView::SetOffset(float offset) {
    // Without this Coast would carry the content on from the new place. A drag under way is not
    // ended, and its next move places the content by its anchor again.
    StopMovement();
    MoveTo(std::clamp(offset, 0.0f, maxOffset()));
}

float ScrollView::maxOffset() const {
    view().Settle();
    return settledMaxOffset();
}

void ScrollView::Reveal(const Rect& cell) {
    const Area area = cell.screenArea();
    const float start = Along(content_->view().FromCorner({area.min.x, area.max.y}));
    const float end = Along(content_->view().FromCorner({area.max.x, area.min.y}));
    // In a view of 300 at offset 0, a cell from 350 to 400 scrolls to 100, just showing its end;
    // from offset 500 it scrolls back to 350. A cell longer than the view shows its start, because
    // the outer minimum wins.
    SetOffset(std::min(start, std::max(offset(), end - viewLength())));
}

void ScrollView::Attached() {
    content_ = view().ObjectAt("slot")->GetComponent<Rect>();
    bar_ = view().ObjectAt("bar")->GetComponent<Scrollbar>();
    isHorizontal_ = view().Get("horizontal").AsBool();
    isElastic_ = view().Get("elastic").AsBool();
    hasInertia_ = view().Get("inertia").AsBool();

    PointerEvents& events = PointerEvents::Of(object());
    events.down.Add(this, [this](const Pointer&) { StopMovement(); });
    events.dragBegan.Add(this, &ScrollView::BeginDrag);
    events.dragged.Add(this, &ScrollView::Drag);
    // Only the pointer that began the drag ends it; another one leaves the flag as it was.
    events.dragEnded.Add(this, [this](const Pointer& pointer) { isDragged_ &= pointer.id != dragPointer_; });
    events.wheeled.Add(this, [this](const Pointer& pointer) {
        // Both axes are added up, so an upright wheel also moves a horizontal view.
        if (enabled())
            SetOffset(offset() - (pointer.delta.x + pointer.delta.y) * kPixelsPerNotch);
    });
}

void ScrollView::LateUpdate() {
    // Settles only if the inner revision differs from the one stored in the frame before.
    if (std::exchange(settledRevision_, view().innerRevision()) != view().innerRevision())
        view().Settle();
    const float limit = settledMaxOffset();
    if (!isDragged_)
        Coast(limit);
    else if (Time::delta() > 0)
        velocity_ = Lerp(velocity_, (offset() - lastOffset_) / Time::delta(), Time::delta() * kSpeedResponse);

    const bool hasMoved = std::exchange(lastOffset_, offset()) != offset();
    // This has to follow Coast, which compares the limit with last frame's. The exchange stands
    // before hasMoved so that it is never short-circuited. As lastLimit_ starts at -1 and no limit
    // is negative, the first late update sets up the bar.
    if (std::exchange(lastLimit_, limit) != limit || hasMoved)
        ShowBar(limit);
    if (hasMoved)
        scrolled.Raise();
}

void ScrollView::Disabled() {
    // Further moves of the old drag are then ignored, even after the view is enabled again.
    isDragged_ = false;
    StopMovement();
}

float ScrollView::viewLength() const {
    return Along(view().size());
}

float ScrollView::settledMaxOffset() const {
    return std::max(0.0f, Along(content_->view().size()) - viewLength());
}

void ScrollView::MoveTo(float offset) {
    content_->view().SetShift(isHorizontal_ ? Vec2{-offset, 0} : Vec2{0, offset});
}

void ScrollView::BeginDrag(const Pointer& pointer) {
    if (!enabled())
        return;
    isDragged_ = true;
    dragPointer_ = pointer.id;
    // Measured from where the pointer was pressed, so the way it went before the drag began is
    // made up for. At offset 100 a press at 250 gives an anchor of 350, and a pointer now at 200
    // asks for offset 150.
    dragAnchor_ = offset() + Along(view().FromCorner(pointer.pressPosition));
}

void ScrollView::Drag(const Pointer& pointer) {
    if (!isDragged_ || pointer.id != dragPointer_)
        return;
    const float wanted = dragAnchor_ - Along(view().FromCorner(pointer.position));
    const float inside = std::clamp(wanted, 0.0f, settledMaxOffset());
    MoveTo(isElastic_ ? inside + Stretched(wanted - inside, viewLength()) : inside);
}

void ScrollView::Coast(float limit) {
    // The power makes the loss independent of the frame rate: a speed of 1000 is 50 after one
    // second, in however many frames.
    velocity_ *= std::pow(kSpeedKeptPerSecond, Time::delta());
    if (!hasInertia_ || std::abs(velocity_) < kSlowestSpeed)
        StopMovement();
    const float reached = offset() + velocity_ * Time::delta();
    const float inside = std::clamp(reached, 0.0f, limit);
    const float kept = std::exp(-kSpringRate * Time::delta());
    // A list that was emptied shows its new cells at once rather than gliding back to them.
    const bool springs = isElastic_ && limit == lastLimit_ && std::abs(reached - inside) > kRestDistance;
    // Past an end the speed shrinks by the square of what the distance keeps, so the spring soon
    // outweighs the fling. Without a spring it is cut to zero.
    if (reached != inside)
        velocity_ *= springs ? kept * kept : 0;
    // With half kept, an overshoot to 1040 at a limit of 1000 is drawn at 1020.
    if (const float next = springs ? inside + (reached - inside) * kept : inside; next != offset())
        MoveTo(next);
}

void ScrollView::ShowBar(float limit) {
    bar_->object().SetActive(limit > kRestDistance);
    if (!bar_->object().active())
        return;
    // A view of 400 with 1200 left to scroll has a handle of 0.25, which starts at 0.375 when the
    // offset is 600.
    const float span = std::max(kShortestHandle, viewLength() / (viewLength() + limit));
    bar_->view().Set("span", span);
    bar_->view().Set("start", Clamp01(offset() / limit) * (1 - span));
}

} // namespace corvane
