#pragma once

#include "engine/ui/rect.h"

namespace corvane {
struct Touch;
}

namespace corvane::inline Tavo {

class ButtonInput;

/// The movement stick. On a phone it follows one finger on its half of the screen; elsewhere it mirrors the keys.
class JoyStickUI final : public Component {
public:
    enum class TouchPart { None, Left, Right };

    static bool IsLeft(Vec2 pos);

    /// Without `AlwaysOn` the base disappears with the finger.
    void MoveStick(TouchPart part, bool AlwaysOn);
    /// Lets the finger go, and leaves the base where it is.
    void ReleaseJoystick();

    /// Right and forward; of length 1 or 0.
    Vec2 Direction{0};
    TouchPart isLeft = TouchPart::Left;

private:
    static constexpr float MinPixel = 20;

    void Created() override;
    void Update() override;
    void Disabled() override;

    void MirrorKeys();
    void Take(const Touch& touch, Vec2 origin);
    void Drag(Vec2 position);
    void End(bool AlwaysOn);
    void Forget();

    Ref<Rect> background;
    /// The knob, a child of the base.
    Ref<Rect> pointer;
    Ref<ButtonInput> m_button;
    Ref<ButtonInput> backButtonInput;
    /// Where the stroke began, which is also the middle of the base.
    Vec2 beginPos{0};
    Vec2 dragPos{0};
    /// How far the knob travels.
    float r = 0;
    Vec2 mirrored_{0};
};

} // namespace corvane::inline Tavo
