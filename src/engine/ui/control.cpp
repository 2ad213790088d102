/*
 * Turns pointer events into the view's "pressed" and "hovered" values and into Clicked, which is
 * called only while the control is operable.
 */
#include "engine/ui/control.h"

#include "engine/ui/detail/view.h"

namespace corvane {

bool Control::interactable() const {
    return view().Get("interactable").AsBool();
}

void Control::SetInteractable(bool interactable) {
    view().Set("interactable", interactable);
}

void Control::Attached() {
    PointerEvents& events = pointer();
    events.down.Add(this, [this](const Pointer&) { CountPresses(1); });
    events.up.Add(this, [this](const Pointer&) { CountPresses(-1); });
    events.entered.Add(this, [this](const Pointer&) { view().Set("hovered", isOperable()); });
    events.exited.Add(this, [this](const Pointer&) { view().Set("hovered", false); });
    events.clicked.Add(this, [this](const Pointer& pointer) {
        if (isOperable())
            Clicked(pointer);
    });
}

// Several pointers may press at once: with two, the count runs 1, 2, 1, 0. Presses count even
// while inoperable, so that each release still matches.
void Control::CountPresses(int change) {
    pressCount_ += change;
    view().Set("pressed", pressCount_ > 0 && isOperable());
}

} // namespace corvane
