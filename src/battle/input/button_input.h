#pragma once

#include "battle/input/key_event.h"
#include "engine/core/component.h"

namespace corvane::inline Tavo {

/// Makes a widget the on-screen button of a virtual key: `Code.components: ({ ButtonInput: { Key: "Jump" } })`.
class ButtonInput final : public Component {
public:
    // Both act on `key`, or on the button's own for None, and only when the button's own key is in the other state.
    void Down(KeyEvent key = KeyEvent::None);
    void Up(KeyEvent key = KeyEvent::None);
    /// Lets the key go without reporting that it came up.
    void Release();

    KeyEvent Key = KeyEvent::None;
    /// The widget's owner calls Down and Up; the button does not listen to the pointer.
    bool DirectEvent = false;

private:
    void Attached() override;
    void Created() override;
    void Disabled() override { Release(); }
    bool isHeld() const;
};

} // namespace corvane::inline Tavo
