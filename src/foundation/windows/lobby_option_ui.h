#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

class FloatOption;
class IntOption;
class OptionButtons;
class OptionDropDown;
class OptionSliderBar;

/// The lobby's options on four tabs. The language is stored at once; every other row when the window closes.
class Lobby_OptionUI final : public UIBase {
public:
    enum Tab { kGraphicsTab, kSoundTab, kControlsTab, kAccountTab, kTabCount };

    /// What a row does with a new value beyond storing it.
    using GetIntValueTodo = void (*)(int);
    using GetFloatValueTodo = void (*)(float);

    static constexpr int kOpenOnAccount = 0;
    static constexpr int kOpenOnControls = 1;
    /// Where the window opens from now on; any other value keeps the tab that it showed last.
    static inline int openType = kOpenOnAccount;

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;

    /// Shows the stored options, which also applies them again.
    void PlayerPrefsGetter();
    void PlayerPrefsSetter();
    void Click_Tab(int tab);
    void ResetButton();
    void OnClick_ButtonSetting();

    void InquireButton();
    void Account_withdrawal();
    void logOut();
    static void LogOutToDo(bool isConfirmed);
    void FacebookState(bool state);
    void FacebookButtonCheck();
    void PlatformCheck();

private:
    struct ChoiceRow {
        Ref<OptionButtons> buttons;
        IntOption* option;
        Tab tab;
        /// Without one, a reset leaves the row alone.
        std::optional<int> resetValue;
    };
    struct SliderRow {
        Ref<OptionSliderBar> bar;
        FloatOption* option;
        Tab tab;
        float resetValue;
    };

    void BindRows();
    void BindAccount();
    void AddChoice(Tab tab, std::string_view name, IntOption& option, std::optional<int> resetValue,
                   GetIntValueTodo apply);
    void AddSlider(Tab tab, std::string_view name, FloatOption& option, float resetValue, GetFloatValueTodo apply);
    Routine ScrollPagesToStart();
    Routine AwaitFacebookState(bool state);
    Routine TouchLanguageLabel();

    std::array<Ref<Button>, kTabCount> MainTapMenu;
    std::array<Ref<Object>, kTabCount> MainTap;
    int ChooseTab = kGraphicsTab;
    Ref<Object> ReButton;
    /// The tab pages, which each tab shows from their start.
    std::vector<Ref<ScrollView>> MenusScroller;

    std::vector<ChoiceRow> choices_;
    std::vector<SliderRow> sliders_;
    Ref<OptionDropDown> Language;

    /// Stands for a signed-in Facebook user, and takes the link away.
    Ref<Button> Bfacebook;
    Ref<Object> facebookLinkButton;
    Ref<Object> Apple;
    Ref<Object> Google;
};

} // namespace corvane
