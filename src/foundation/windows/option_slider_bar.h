#pragma once

#include "engine/ui/widget_owner.h"

namespace corvane {

class Slider;
class Text;

/// A slider from 0 to 1 with its percentage and a minus and a plus button. The field `UseSliderInterval` makes it snap
/// to steps of 0.05.
class OptionSliderBar final : public WidgetOwner {
public:
    void Setslider(float input);
    void sliderButtonClick(bool isAdd);
    /// Shows the value and reports it.
    void GetValueToChange();
    /// The step at or below a value; one that is less than 0.001 short of a step counts as on it.
    static float processValue(float value);

    Ref<Slider> slider;
    std::function<void(float)> valueChangDo;

private:
    /// A window sets its rows before their page has ever been shown, so this cannot wait for Created.
    void BindOnce();
    /// A dragged slider snaps like the plus and minus buttons before it reports.
    void OnValueChang(float input) { Setslider(input); }
    void Enabled() override { GetValueToChange(); }

    Ref<Text> sliderText;
};

} // namespace corvane
