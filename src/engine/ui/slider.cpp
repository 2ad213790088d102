/*
 * Keeps value and range as properties of the view, where the template can draw them. A press or
 * drag becomes a value in Follow and goes through SetValue, which rounds, clamps and raises
 * `changed` only on a real change.
 */
#include "engine/ui/slider.h"

#include "engine/ui/detail/view.h"

namespace corvane {

REGISTER_COMPONENT(Slider);

float Slider::value() const {
    return view().Get("value").AsFloat();
}

void Slider::SetValue(float wanted, Notify notify) {
    if (view().Get("wholeNumbers").AsBool())
        wanted = std::round(wanted);
    // The minimum is applied last and so wins in a reversed range, for which std::clamp is
    // undefined.
    wanted = std::max(minValue(), std::min(wanted, maxValue()));
    if (wanted == value())
        return;
    view().Set("value", wanted);
    if (notify == Notify::Yes)
        changed.Raise(wanted);
}

float Slider::minValue() const {
    return view().Get("from").AsFloat();
}

float Slider::maxValue() const {
    return view().Get("to").AsFloat();
}

void Slider::SetRange(float min, float max) {
    view().Set("from", min);
    view().Set("to", max);
    // Brings the present value into the new range, raising `changed` if that moves it.
    SetValue(value());
}

void Slider::Attached() {
    Control::Attached();
    pointer().down.Add(this, &Slider::Follow);
    pointer().dragged.Add(this, &Slider::Follow);
}

void Slider::Follow(const Pointer& pointer) {
    const float inset = view().Get("inset").AsFloat();
    const float track = view().size().x - 2 * inset;
    // With a width of 220 and an inset of 10, a pointer at 60 is a quarter along the track of 200:
    // 2 in a range of 0 to 8.
    if (isOperable() && track > 0)
        SetValue(Lerp(minValue(), maxValue(), (view().FromCorner(pointer.position).x - inset) / track));
}

} // namespace corvane
