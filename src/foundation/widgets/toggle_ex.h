#pragma once

#include "engine/ui/toggle.h"

namespace corvane {

/// A toggle that remembers its designed state, and shows the objects named in its field `go_On` while it is on and
/// those in `go_Off` while it is off.
class ToggleEx final : public Toggle {
public:
    /// Returns to the designed state.
    void Init() { ToggleImmediate(isDefaultOn_); }
    /// Switches without raising `changed`.
    void ToggleImmediate(bool isOn);
    void SetActive_OnOffGroup(bool isOn);
    void OnToggleValueChanged(bool isOn) { SetActive_OnOffGroup(isOn); }

private:
    void Attached() override;
    void Started() override { Init(); }
    void ShowGroup(std::string_view field, bool isShown);

    bool isDefaultOn_ = false;
};

/// A toggle group that can return all its members to their designed states.
class ToggleGroupEx final : public ToggleGroup {
public:
    enum class Switch { WithEvent, Immediately };

    void InitAllToggles();

    /// By position or by the name of its object; nothing when there is none.
    Toggle* GetToggle(int index) const;
    Toggle* GetToggle(std::string_view name) const;
    ToggleEx* GetToggleEx(auto indexOrName) const { return dynamic_cast<ToggleEx*>(GetToggle(indexOrName)); }

    /// Only a ToggleEx can switch immediately.
    static void SetToggle(Toggle* member, bool isOn, Switch how);
    /// Switches that member on and the others off.
    void SetToggleOn(const Toggle* member, Switch how);
};

} // namespace corvane
