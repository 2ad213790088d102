/*
 * Lets buttons change the main camera's bloom while the game runs. Each click handler names a
 * setting, a signed step and a readout, and Tune does the work for all of them: it finds the
 * bloom, adds the step and shows the result. The values live only in the bloom's settings; nothing
 * is copied here.
 */
#include "engine/core/strings.h"
#include "engine/render/bloom.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets.h"

namespace corvane {
namespace {

constexpr float kThresholdStep = 0.1f;
constexpr float kFineStep = 0.05f;

/// The HUD's buttons with which an artist tunes the camera's bloom in a running battle.
class BloomTuning final : public WidgetOwner {
private:
    void Created() override {
        Bind(Gamma_value, "Gamma_value");
        Bind(Intensity_value, "Intensity_value");
        Bind(Radius_value, "Radius_value");
        BindClick("gammaUp", &BloomTuning::OnClick_GammaUp);
        BindClick("gammaDown", &BloomTuning::OnClick_GammaDown);
        BindClick("intensityUp", &BloomTuning::OnClick_Intensity_Up);
        BindClick("intensityDown", &BloomTuning::OnClick_Intensity_Down);
        BindClick("radiusUp", &BloomTuning::OnClick_Radius_Up);
        BindClick("radiusDown", &BloomTuning::OnClick_Raidus_Down);
    }

    void OnClick_GammaUp() { Tune(&BloomSettings::threshold, kThresholdStep, *Gamma_value); }
    void OnClick_GammaDown() { Tune(&BloomSettings::threshold, -kThresholdStep, *Gamma_value); }
    void OnClick_Intensity_Up() { Tune(&BloomSettings::intensity, kFineStep, *Intensity_value); }
    void OnClick_Intensity_Down() { Tune(&BloomSettings::intensity, -kFineStep, *Intensity_value); }
    void OnClick_Radius_Up() { Tune(&BloomSettings::radius, kFineStep, *Radius_value); }
    void OnClick_Raidus_Down() { Tune(&BloomSettings::radius, -kFineStep, *Radius_value); }

    static void Tune(float BloomSettings::*setting, float step, Text& readout) {
        // Looked up at each click, so no pointer to a camera is kept; without a camera or bloom
        // the click does nothing.
        Bloom* bloom = Camera::main() ? Camera::main()->GetComponent<Bloom>() : nullptr;
        if (!bloom)
            return;
        // A reference into the settings, so the readout shows the value after the clamp below: a
        // threshold of 0.05 lowered by 0.1 becomes -0.05, then 0, and 0 is what appears.
        float& value = bloom->settings.*setting;
        value += step;
        bloom->settings.threshold = std::max(bloom->settings.threshold, 0.0f);
        readout.SetText(FloatText(value));
    }

    Ref<Text> Gamma_value;
    Ref<Text> Intensity_value;
    Ref<Text> Radius_value;
};

} // namespace

REGISTER_COMPONENT(BloomTuning);

} // namespace corvane
