#pragma once

#include "engine/ui/widget_owner.h"
#include "foundation/options/game_optione.h"

namespace corvane {
class OptionSliderBar;
} // namespace corvane

namespace corvane::inline Tavo {

/// The battle's option panel and its exit popup. A change is stored and applied at once; the controls read their
/// modes from Game_Optione. Each is made when it is first shown, since most battles open neither: what the panel's
/// rows would apply when made is applied when the HUD is.
class OptionUI final : public WidgetOwner {
public:
    void SetModuleOnOff(bool isOpen);
    /// Frees the cursor for another popup of the HUD, or takes it back unless a window still needs it.
    void LendCursor(bool isLent);

    // The control modes that the battle's controls follow. The panel stores a choice at once, so they hold before
    // it is ever made and after it is gone.
    static int SittingMode() { return Game_Optione::instance().SittingValue.remembered(); }
    static int WalkingMode() { return Game_Optione::instance().SlowWalkingValue.remembered(); }
    static int MeleeMode() { return Game_Optione::instance().MeleeModeValue.remembered(); }
    static int GyroscopeMode() { return Game_Optione::instance().GyroscopeValue.remembered(); }
    static int SniperMode() { return Game_Optione::instance().SniperModeValue.remembered(); }
    /// 1 is the fixed stick.
    static int JoystickMode() { return Game_Optione::instance().JoystickModeValue.remembered(); }

    void SetCameraSensitivity(float value);
    void SetSniperSensitivity(float value);
    void SetGyroSensitivity(float value);

    void OnClick_OpenPopUp();
    void OnClick_ClosePopUp();
    /// Leaves the battle and its room; nothing without a battle.
    void OnClick_Exit();
    void OnClick_ButtonSetting();

    /// Whether the panel or the exit popup is shown; false before either is made.
    bool isPanelShown() const;
    bool isExitPopupShown() const;
    /// Hides the exit popup, if it was ever made.
    void CloseExitPopup();

    /// Each empty until it is first shown.
    Ref<Object> module;
    Ref<Object> exitPopup;

private:
    void Created() override;
    void Update() override;

    using SliderHandler = void (OptionUI::*)(float);
    using ChoiceHandler = void (OptionUI::*)(int);
    /// Makes the panel or the exit popup, hidden, unless it is made.
    void MakePanel();
    void MakeExitPopup();
    void PrepareThePanel();
    void ApplyStored();
    void BindSlider(Ref<OptionSliderBar>& slider, std::string_view name, float stored, SliderHandler handler);
    void BindChoice(std::string_view name, int stored, ChoiceHandler handler);
    void OnBackKey();

    void OnClick_AutoFire(int index);
    void OnClick_JoystickMode(int index);
    void OnClick_SniperMode(int index);
    void OnClick_MeleeMode(int index);
    void OnClick_SittingMode(int index);
    void OnClick_WalkingMode(int index);
    void OnClick_ScopeMode(int index);
    void OnClick_GyroscopeMode(int index);

    /// What each is made in, the exit popup over the panel.
    Ref<Object> panelHolder;
    Ref<Object> exitPopupHolder;
    /// Holds the choice of automatic fire, where the room allows it.
    Ref<Object> hideAutoFire;
    Ref<OptionSliderBar> CameraSensitivity;
    Ref<OptionSliderBar> SnipertSensitivity;
    Ref<OptionSliderBar> GyroSensitivity;
    std::vector<Ref<Object>> ScopeImgs;
    /// The stored choice of automatic fire is being applied; the crosshair reads that one itself.
    bool isFirst = true;
};

} // namespace corvane::inline Tavo
