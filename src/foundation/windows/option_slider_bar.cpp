/*
 * Keeps a slider, its percentage text and its listener in step: a dragged, stepped or given value
 * passes through Setslider, which may snap it before it is shown and reported.
 */
#include "foundation/windows/option_slider_bar.h"

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

#include <cmath>

namespace corvane {
namespace {

constexpr float kPercent = 100;
constexpr int kPercentPerStep = 5;
constexpr float kStepTolerance = 0.1f;
constexpr float kButtonStep = 0.1f;

} // namespace

REGISTER_COMPONENT(OptionSliderBar);

void OptionSliderBar::BindOnce() {
    if (slider)
        return;
    Bind(slider, "slider");
    Bind(sliderText, "sliderText");
    BindClick("minusButton", &OptionSliderBar::sliderButtonClick, false);
    BindClick("plusButton", &OptionSliderBar::sliderButtonClick, true);
    slider->changed.Add(this, &OptionSliderBar::OnValueChang);
}

void OptionSliderBar::Setslider(float input) {
    BindOnce();
    // Set without a notice, because the slider's notice leads back into Setslider.
    slider->SetValue(fields()["UseSliderInterval"].AsBool() ? processValue(input) : input, Notify::No);
    GetValueToChange();
}

void OptionSliderBar::sliderButtonClick(bool isAdd) {
    Setslider(slider->value() + (isAdd ? kButtonStep : -kButtonStep));
}

void OptionSliderBar::GetValueToChange() {
    BindOnce();
    sliderText->SetText(std::to_string(std::lround(slider->value() * kPercent)));
    if (valueChangDo)
        valueChangDo(slider->value());
}

float OptionSliderBar::processValue(float value) {
    // A stored value may be unreadable, or far beyond what an integer holds.
    const float share = std::isnan(value) ? 0 : Clamp01(value);
    // Whole percents are cut down to a multiple of five: 0.47 becomes 47, then 45, and returns
    // 0.45. The tolerance lifts 0.4995 from 49.95 to 50.05, so it returns 0.5.
    const int percent = static_cast<int>(share * kPercent + kStepTolerance);
    return static_cast<float>(percent - percent % kPercentPerStep) / kPercent;
}

} // namespace corvane
