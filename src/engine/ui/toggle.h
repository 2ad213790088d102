#pragma once

#include "engine/ui/control.h"

namespace corvane {

class ToggleGroup;

/// Something that is on or off: a Toggle, Switch, TabToggle or Checkable of the kit.
class Toggle : public Control {
public:
    Event<bool> changed;

    bool isOn() const;
    /// Switching on a member of a group switches off the others first.
    void SetOn(bool on, Notify notify = Notify::Yes);
    /// The nearest group above the toggle, if there is one.
    ToggleGroup* group() const;

protected:
    void Clicked(const Pointer&) override;
};

/// Keeps at most one of the toggles below it on. The player cannot switch that one off unless `allowsNone` is set.
class ToggleGroup : public Widget {
public:
    /// In tree order, hidden ones too.
    std::vector<Toggle*> toggles() const;
    Toggle* activeToggle() const;
    bool allowsNone() const;
    void SetAllOff(Notify notify = Notify::Yes);
};

} // namespace corvane
