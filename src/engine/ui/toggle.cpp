/*
 * Keeps the on state in the view's `checked` property and finds groups by searching the object
 * tree at each call, so no list of members has to be kept up to date. SetOn keeps a group to one
 * choice, while Clicked adds the rule for the player.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/detail/view.h"

namespace corvane {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

bool Toggle::isOn() const {
    return view().Get("checked").AsBool();
}

void Toggle::SetOn(bool on, Notify notify) {
    if (on == isOn())
        return;
    view().Set("checked", on);
    // This toggle is already on when the others raise `changed`, and its own event comes last.
    // Switching off looks up no group, so the calls go no deeper.
    if (const ToggleGroup* members = on ? group() : nullptr) {
        for (Toggle* other : members->toggles()) {
            if (other != this)
                other->SetOn(false, notify);
        }
    }
    if (notify == Notify::Yes)
        changed.Raise(on);
}

ToggleGroup* Toggle::group() const {
    return object().GetComponentInParent<ToggleGroup>();
}

void Toggle::Clicked(const Pointer&) {
    // Code can still switch off the last one through SetOn.
    if (!isOn() || !group() || group()->allowsNone())
        SetOn(!isOn());
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> members = object().GetComponentsInChildren<Toggle>(Hidden::Include);
    // Toggles under a nested group belong to that one and are dropped here.
    std::erase_if(members, [this](const Toggle* toggle) { return toggle->group() != this; });
    return members;
}

Toggle* ToggleGroup::activeToggle() const {
    const std::vector<Toggle*> members = toggles();
    const auto on = std::ranges::find_if(members, &Toggle::isOn);
    return on == members.end() ? nullptr : *on;
}

bool ToggleGroup::allowsNone() const {
    return view().Get("allowsNone").AsBool();
}

void ToggleGroup::SetAllOff(Notify notify) {
    for (Toggle* toggle : toggles())
        toggle->SetOn(false, notify);
}

} // namespace corvane
