/*
 * Ties named objects to the state of a toggle, and lets a group switch or reset its members. An
 * ordinary switch raises `changed`, and the handler added in Attached then shows and hides the
 * objects. An immediate switch raises nothing, so ToggleImmediate has to update the objects
 * itself.
 */
#include "foundation/widgets/toggle_ex.h"

#include <algorithm>

namespace corvane {

REGISTER_COMPONENT(ToggleEx);
REGISTER_COMPONENT(ToggleGroupEx);

// Not Created: a group resets members that have never been shown.
void ToggleEx::Attached() {
    Toggle::Attached();
    // Recorded here because Init returns to this value; read after a switch, it would no longer be
    // the designed state.
    isDefaultOn_ = isOn();
    changed.Add(this, &ToggleEx::OnToggleValueChanged);
}

void ToggleEx::ToggleImmediate(bool isOn) {
    SetOn(isOn, Notify::No);
    SetActive_OnOffGroup(isOn);
}

void ToggleEx::SetActive_OnOffGroup(bool isOn) {
    ShowGroup("go_On", isOn);
    ShowGroup("go_Off", !isOn);
}

void ToggleEx::ShowGroup(std::string_view field, bool isShown) {
    for (const Data& name : fields()[field].items()) {
        // The nearest object of that name, which need not lie inside the toggle.
        Object* found = nullptr;
        // Each round searches from one ancestor higher, until a match or the top. Of two objects
        // with the same name, the one under the closer ancestor is taken, and a name found nowhere
        // is passed over.
        for (const Object* scope = &object(); scope && !found; scope = scope->parent())
            found = scope->FindDescendant(name.AsString());
        if (found)
            found->SetActive(isShown);
    }
}

void ToggleGroupEx::InitAllToggles() {
    for (Toggle* member : toggles()) {
        // Plain toggles are left as they are, since they record no designed state.
        if (auto* extended = dynamic_cast<ToggleEx*>(member))
            extended->Init();
    }
}

Toggle* ToggleGroupEx::GetToggle(int index) const {
    const std::vector<Toggle*> members = toggles();
    return index >= 0 && index < std::ssize(members) ? members[static_cast<std::size_t>(index)] : nullptr;
}

Toggle* ToggleGroupEx::GetToggle(std::string_view name) const {
    const std::vector<Toggle*> members = toggles();
    const auto found =
        std::ranges::find_if(members, [name](Toggle* member) { return member->object().name() == name; });
    // If several members share the name, the first in the group's order is returned.
    return found == members.end() ? nullptr : *found;
}

void ToggleGroupEx::SetToggle(Toggle* member, bool isOn, Switch how) {
    // A null member fails the cast as well and passes both branches without effect.
    if (auto* extended = dynamic_cast<ToggleEx*>(member); extended && how == Switch::Immediately)
        extended->ToggleImmediate(isOn);
    else if (member)
        member->SetOn(isOn);
}

void ToggleGroupEx::SetToggleOn(const Toggle* member, Switch how) {
    // Null, or a toggle from outside the group, equals no member, so every member is told to
    // switch off.
    for (Toggle* each : toggles())
        SetToggle(each, each == member, how);
}

} // namespace corvane
