/*
 * Turns presses, moves and releases, told apart by id, into events on the objects under them. A
 * press settles in a grip which object hears the press and which the drag, and later moves and the
 * release speak to those two wherever the pointer has gone. The wheel is answered at once, but a
 * hover is only noted, and objects hear of it through EndFrame. EndFrame also ends the press or
 * drag of objects that stopped listening.
 */
#include "engine/ui/detail/input_router.h"

#include "engine/ui/detail/stage.h"
#include "engine/ui/detail/view.h"
#include "engine/ui/input_field.h"

namespace corvane {
namespace {

/// How far a finger may slip and still tap.
constexpr float kDragThreshold = 14;

// One of the three is enough, so an object that only listens for clicks still takes the press from
// its ancestors.
bool WantsPress(const PointerEvents& events) {
    return !events.down.empty() || !events.up.empty() || !events.clicked.empty();
}

bool WantsDrag(const PointerEvents& events) {
    return !events.dragBegan.empty() || !events.dragged.empty() || !events.dragEnded.empty();
}

bool WantsHover(const PointerEvents& events) {
    return !events.entered.empty() || !events.exited.empty();
}

bool WantsWheel(const PointerEvents& events) {
    return !events.wheeled.empty();
}

bool IsListening(const PointerEvents* events) {
    return events && events->isLive() && !events->object().isDoomed();
}

// Climbs from the hit object to the nearest one that listens and wants this kind of event, so a
// press and a drag from the same spot may go to different objects.
PointerEvents* Listener(const Object* hit, bool (*wants)(const PointerEvents&)) {
    for (const Object* object = hit; object; object = object->parent()) {
        if (auto* events = object->GetComponent<PointerEvents>(); IsListening(events) && wants(*events))
            return events;
    }
    return nullptr;
}

bool RefusesPress(const PointerEvents& events) {
    const auto* control = events.GetComponent<Control>();
    return control && !control->interactable();
}

} // namespace

REGISTER_COMPONENT(PointerEvents);

bool IsPointerOverWidget(Vec2 position) {
    return Stage::exists() && Stage::instance().Pick(position);
}

void InputRouter::Press(int id, Vec2 position) {
    Cancel(id);
    const Object* hit = Stage::instance().Pick(position);
    if (InputField* field = InputField::focused(); field && !(hit && hit->IsInside(field->object())))
        field->Unfocus();
    PointerEvents* pressed = Listener(hit, WantsPress);
    // A control that refuses the press still keeps it from its ancestors, while the drag finds its
    // listener as usual.
    if (pressed && RefusesPress(*pressed))
        pressed = nullptr;
    const Grip& grip = grips_[id] = {{id, position, position}, pressed, Listener(hit, WantsDrag)};
    if (pressed)
        pressed->down.Raise(grip.pointer);
}

void InputRouter::Move(int id, Vec2 position) {
    const auto found = grips_.find(id);
    if (found == grips_.end() || found->second.pointer.position == position)
        return;
    Grip& grip = found->second;
    grip.pointer.delta = position - std::exchange(grip.pointer.position, position);
    if (!IsListening(grip.dragged))
        return;
    // Pressed at x = 100 and moved to 110, then 116: the slip of 10 is no drag yet, that of 16
    // begins one, and its first `dragged` has a delta of 6.
    if (!grip.isDragging && glm::distance(position, grip.pointer.pressPosition) > kDragThreshold)
        BeginDrag(grip);
    if (grip.isDragging)
        grip.dragged->dragged.Raise(grip.pointer);
}

void InputRouter::Release(int id, Vec2 position) {
    // This last step may still begin a drag, which ends the press of another object and so rules
    // out its click.
    Move(id, position);
    auto ended = grips_.extract(id);
    if (ended.empty())
        return;
    Grip& grip = ended.mapped();
    PointerEvents* pressed = grip.pressed;
    // Picked before `up` is raised, as its handlers may change what lies there.
    const bool isClick = pressed && Listener(Stage::instance().Pick(position), WantsPress) == pressed;
    EndPress(grip);
    if (isClick && IsListening(pressed) && !RefusesPress(*pressed))
        pressed->clicked.Raise(grip.pointer);
    EndDrag(grip);
}

void InputRouter::Cancel(int id) {
    if (auto ended = grips_.extract(id)) {
        EndPress(ended.mapped());
        EndDrag(ended.mapped());
    }
}

void InputRouter::CancelAll() {
    // Looks up the first grip anew each time, since Cancel removes it from the map.
    while (!grips_.empty())
        Cancel(grips_.begin()->first);
}

void InputRouter::Hover(std::optional<Vec2> position) {
    // Zero makes the next EndFrame pick again, even without a window.
    if (std::exchange(mouse_, position) != position)
        hoverRevision_ = 0;
}

void InputRouter::Wheel(Vec2 position, Vec2 notches) {
    if (PointerEvents* events = Listener(Stage::instance().Pick(position), WantsWheel))
        events->wheeled.Raise({.position = position, .pressPosition = position, .delta = notches});
}

void InputRouter::EndFrame() {
    for (auto& [id, grip] : grips_) {
        // The grip itself stays, so its drag can go on, but its release clicks nothing.
        if (!IsListening(grip.pressed))
            EndPress(grip);
        if (!IsListening(grip.dragged))
            EndDrag(grip);
    }
    // Without a display nobody sees the mouse resting, and thousands of frames should not pay for it.
    const bool hasChanged = !Stage::instance().isWindowless() && hoverRevision_ != View::revision();
    if (hoverRevision_ == 0 || hasChanged)
        RefreshHover();
    TakeEdits();
}

void InputRouter::TakeEdits() {
    if (InputField* field = InputField::focused())
        field->TakeEdits(Notify::Yes);
}

void InputRouter::SubmitField() {
    if (InputField* field = InputField::focused())
        field->Submit();
}

void InputRouter::BeginDrag(Grip& grip) {
    grip.isDragging = true;
    // An object that takes both keeps its press, so a release over it still clicks after the drag.
    if (grip.pressed != grip.dragged)
        EndPress(grip);
    grip.dragged->dragBegan.Raise(grip.pointer);
}

void InputRouter::EndPress(Grip& grip) {
    if (PointerEvents* pressed = std::exchange(grip.pressed, nullptr))
        pressed->up.Raise(grip.pointer);
}

void InputRouter::EndDrag(Grip& grip) {
    // A grip that never passed the threshold ends without `dragEnded`.
    if (PointerEvents* dragged = std::exchange(grip.dragged, nullptr); dragged && grip.isDragging)
        dragged->dragEnded.Raise(grip.pointer);
}

void InputRouter::RefreshHover() {
    PointerEvents* now = mouse_ ? Listener(Stage::instance().Pick(*mouse_), WantsHover) : nullptr;
    if (PointerEvents* before = std::exchange(hovered_, now); before != now) {
        const Pointer pointer{.position = mouse_.value_or(Vec2{0})};
        if (before)
            before->exited.Raise(pointer);
        if (now)
            now->entered.Raise(pointer);
    }
    hoverRevision_ = View::revision();
}

} // namespace corvane
