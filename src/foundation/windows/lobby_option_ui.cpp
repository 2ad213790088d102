/*
 * Binds the lobby's option rows to the stored options and handles the account tab's sign-in state,
 * log-out and pop-ups. Creation fills one table of button rows and one of sliders. Opening pushes
 * the stored values through both, and each row reports to the function that applies it; closing
 * writes the rows' values back. Rows must therefore be filled from the stored options before
 * anything writes them back. The language takes its own path, since its handler also stores the
 * choice at once.
 */
#include "foundation/windows/lobby_option_ui.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/ui/widgets.h"
#include "foundation/options/game_optione.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/windows/option_buttons.h"
#include "foundation/windows/option_drop_down.h"
#include "foundation/windows/option_slider_bar.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "network/bridges/facebook_script.h"
#include "network/login/log_out.h"

namespace corvane {
namespace {

constexpr TextId kLogOutTitle{1722};
constexpr TextId kLogOutQuestion{1727};
// What a reset gives the sound sliders, shown as 50; the sensitivity below shows as 40.
constexpr float kUsualVolume = 0.5f;
constexpr float kUsualSensitivity = 0.4f;

struct LanguageChoice {
    TLanguageManager::Language language;
    /// In its own words, so that a player finds it whichever language is in force.
    std::string_view name;
    int fontSize;
};

/// In the order of the stored option's values.
constexpr std::array<LanguageChoice, 4> kLanguages{{{TLanguageManager::Language::Korean, "한국어", 31},
                                                    {TLanguageManager::Language::English, "ENGLISH", 30},
                                                    {TLanguageManager::Language::Thai, "ภาษาไทย", 38},
                                                    {TLanguageManager::Language::Filipino, "Filipino", 30}}};
// An index into kLanguages, so it has to move with the English entry if the table is reordered.
constexpr int kEnglishChoice = 1;

// std::ssize is signed, so a negative choice compares as negative: 0 to 3 pass, -1 and 4 fail.
bool IsLanguageChoice(int choice) {
    return choice >= 0 && choice < std::ssize(kLanguages);
}

/// The language in force stands in for a stored value that names none.
int StoredLanguageChoice() {
    if (const int stored = Game_Optione::instance().LanguageValue(); IsLanguageChoice(stored))
        return stored;
    // The position in the table is what gets stored, so with Thai in force this yields 2. A
    // language that the table lacks falls back to English.
    const auto inForce = std::ranges::find(kLanguages, TLanguageManager::language(), &LanguageChoice::language);
    return inForce == kLanguages.end() ? kEnglishChoice : static_cast<int>(inForce - kLanguages.begin());
}

void DoLanguage(int choice) {
    if (!IsLanguageChoice(choice))
        return;
    // The window applies every stored choice when it opens; the language in force would only have every text of every
    // screen written again as it is.
    if (const auto language = kLanguages[static_cast<std::size_t>(choice)].language;
        language != TLanguageManager::language())
        TLanguageManager::ChangeLanguage(language);
    // Stored even when the language is already in force, so that a fallback from
    // StoredLanguageChoice replaces a stored value that names no language.
    Game_Optione::instance().LanguageValue.Set(choice);
}

void DoShdowEffect(int choice) {
    Object* object = World::Find("Directional Light");
    Light* sun = object ? object->GetComponent<Light>() : nullptr;
    // Soft shadows are assigned as a whole, so every setting but the kind and the distance returns
    // to its default. Turning them off changes the kind alone, which keeps the distance for the
    // next time. Without the light, or with any other choice, nothing changes.
    if (sun && choice == 1)
        sun->shadows = {.kind = Shadows::Soft, .distance = sun->shadows.distance};
    else if (sun && choice == 0)
        sun->shadows.kind = Shadows::None;
}

void DogameSund(float volume) {
    Game_Optione::DoGameSound(volume);
}

// Reaches only the music object that exists at the moment of the call; without one the slider
// still keeps its value for PlayerPrefsSetter.
void DolobbySound(float volume) {
    Object* object = World::Find("BGMLobby(Clone)");
    if (AudioSource* music = object ? object->GetComponentInChildren<AudioSource>() : nullptr)
        music->SetVolume(volume);
}

// These rows take effect when their users read the stored value.
void DoBloomEffect(int) {}
void DoKilleffect(int) {}
void DoVegetation(int) {}
void DoOptimization(int) {}
void DoRadioSund(float) {}
void DoCameraSensitivify(float) {}
void DoSniperSensitivify(float) {}
void DoGyroscopeScopeSensitivify(float) {}
void DoAutoFire(int) {}
void DoSniperMode(int) {}
void DoMeleeMode(int) {}
void DoSitting(int) {}
void DoSlowWalking(int) {}
void DoSniperScopeMode(int) {}
void DoGyroScope(int) {}
void DoJoyStick(int) {}

// The window shows no fog, light map, invitation or hit sound row, so nothing calls these.
[[maybe_unused]] void DofogEffect(int choice) {
    if (choice == 0 || choice == 1)
        Environment::SetFog(choice == 1);
}
// Light maps, refusing invitations and the hit sound have no option of their own.
[[maybe_unused]] void DolightMap(int) {}
[[maybe_unused]] void DorejectInvitation(int) {}
[[maybe_unused]] void DoHitSoundt(int) {}

bool IsFacebookSignedIn() {
    return FacebookSignIn::current().accessToken().has_value();
}

} // namespace

REGISTER_COMPONENT(Lobby_OptionUI);

void Lobby_OptionUI::OnCreate() {
    UIBase::OnCreate();
    Bind(MainTapMenu, "MainTapMenu");
    Bind(MainTap, "MainTap");
    Bind(ReButton, "ReButton");
    Bind(MenusScroller, "MenusScroller");
    // One handler serves all tab buttons and tells them apart by index, so MainTapMenu, MainTap
    // and the Tab values must share one order.
    BindClicks("MainTapMenu", &Lobby_OptionUI::Click_Tab);
    BindClick("ReButton", &Lobby_OptionUI::ResetButton);
    BindClick("buttonSettingButton", &Lobby_OptionUI::OnClick_ButtonSetting);
    BindRows();
    BindAccount();
}

// Each entry joins a widget's name to its stored option, the tab whose reset covers it, the value
// that a reset gives and the function that applies it. The options are kept by address, so they
// must outlive the window.
void Lobby_OptionUI::BindRows() {
    Game_Optione& stored = Game_Optione::instance();
    AddChoice(kGraphicsTab, "TextureQullity", stored.TextureQullityValue, 1, Game_Optione::DoTextureQullity);
    AddChoice(kGraphicsTab, "Texturefillter", stored.TexturefillterValue, 1, Game_Optione::DoTexturefillter);
    AddChoice(kGraphicsTab, "ShdowEffect", stored.ShdowEffectValue, 1, DoShdowEffect);
    AddChoice(kGraphicsTab, "BloomEffect", stored.BloomEffectValue, 0, DoBloomEffect);
    AddChoice(kGraphicsTab, "Killeffect", stored.KilleffectValue, 1, DoKilleffect);
    AddChoice(kGraphicsTab, "Vegetation", stored.VegetationValue, 1, DoVegetation);
    AddChoice(kGraphicsTab, "Optimization", stored.OptimizationValue, std::nullopt, DoOptimization);

    AddSlider(kSoundTab, "gameSund", stored.gameSoundValue, kUsualVolume, DogameSund);
    AddSlider(kSoundTab, "lobbySound", stored.lobbySoundValue, kUsualVolume, DolobbySound);
    AddSlider(kSoundTab, "RadioSund", stored.RadioSundValue, kUsualVolume, DoRadioSund);

    AddSlider(kControlsTab, "CameraSensitivify", stored.CameraSensitivifyValue, kUsualSensitivity, DoCameraSensitivify);
    AddSlider(kControlsTab, "SniperSensitivify", stored.SniperScopeSensitivityValue, kUsualSensitivity,
              DoSniperSensitivify);
    AddSlider(kControlsTab, "GyroscopeSensitivify", stored.GyroscopeScopeSensitivityValue, kUsualSensitivity,
              DoGyroscopeScopeSensitivify);
    AddChoice(kControlsTab, "AutoFire", stored.AutoFireValue, 1, DoAutoFire);
    AddChoice(kControlsTab, "SniperMode", stored.SniperModeValue, 1, DoSniperMode);
    AddChoice(kControlsTab, "MeleeMode", stored.MeleeModeValue, 1, DoMeleeMode);
    AddChoice(kControlsTab, "Sitting", stored.SittingValue, 0, DoSitting);
    AddChoice(kControlsTab, "SlowWalking", stored.SlowWalkingValue, 0, DoSlowWalking);
    AddChoice(kControlsTab, "SniperScopeMode", stored.SniperScopeModeValue, 0, DoSniperScopeMode);
    AddChoice(kControlsTab, "Gyroscope", stored.GyroscopeValue, 0, DoGyroScope);
    AddChoice(kControlsTab, "JoyStickMode", stored.JoystickModeValue, 0, DoJoyStick);

    Bind(Language, "Language");
    // The dropdown's index is used directly as an index into kLanguages. That rests on adding the
    // options in table order, with none before them, and on adding them before OnOpen selects one.
    for (const LanguageChoice& choice : kLanguages)
        Language->drop().AddOption(std::string(choice.name));
    // Runs for a player's pick and for GetValue alike. Both bind ShowText before they report, so
    // the caption exists by the time it is written here.
    Language->GetValueTodo = [this](int choice) {
        DoLanguage(choice);
        // The dropdown keeps its value among its options, so its caption never goes blank.
        Language->ShowText->SetText(Language->drop().optionText(Language->drop().value()));
    };
    PointerEvents::Of(Language->object()).clicked.Add(this, [this](const Pointer&) {
        StartRoutine(TouchLanguageLabel());
    });
}

// The row gets its handler here but not its stored value, which arrives with PlayerPrefsGetter.
// Until then its choose starts at 0, and writing it back would store that 0.
void Lobby_OptionUI::AddChoice(Tab tab, std::string_view name, IntOption& option, std::optional<int> resetValue,
                               GetIntValueTodo apply) {
    Ref<OptionButtons> buttons;
    Bind(buttons, name);
    buttons->GetValueTodo = apply;
    choices_.push_back({buttons, &option, tab, resetValue});
}

// Unlike a button row, a slider must have a reset value. Its handler gets the value that the bar
// holds after any snapping, not the raw input.
void Lobby_OptionUI::AddSlider(Tab tab, std::string_view name, FloatOption& option, float resetValue,
                               GetFloatValueTodo apply) {
    Ref<OptionSliderBar> bar;
    Bind(bar, name);
    bar->valueChangDo = apply;
    sliders_.push_back({bar, &option, tab, resetValue});
}

void Lobby_OptionUI::BindAccount() {
    Bind(Bfacebook, "Bfacebook");
    Bind(facebookLinkButton, "facebookLinkButton");
    Bind(Apple, "Apple");
    Bind(Google, "Google");
    // Both Facebook buttons lead to FacebookState: the one shown while signed in asks for false,
    // the link button for true.
    BindClick("Bfacebook", &Lobby_OptionUI::FacebookState, false);
    BindClick("facebookLinkButton", &Lobby_OptionUI::FacebookState, true);
    BindClick("logOutButton", &Lobby_OptionUI::logOut);
    BindClick("inquireButton", &Lobby_OptionUI::InquireButton);
    BindClick("withdrawalButton", &Lobby_OptionUI::Account_withdrawal);
}

void Lobby_OptionUI::InquireButton() {
    UIManager::OpenUI(eUItype::Popup_Inquire);
}

void Lobby_OptionUI::Account_withdrawal() {
    UIManager::OpenUI(eUItype::Popup_Account_withdrawal);
}

void Lobby_OptionUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    PlatformCheck();
    FacebookButtonCheck();
    Game_Optione::MadeGameOptionCSV();
    PlayerPrefsGetter();
    // Click_Tab runs even when the tab stays the same, so reopening the window also returns its
    // pages to their start.
    Click_Tab(openType == kOpenOnAccount ? kAccountTab : openType == kOpenOnControls ? kControlsTab : ChooseTab);
}

void Lobby_OptionUI::OnClose() {
    // The rows of a hidden window are stale, or were never filled.
    const bool wasOpen = isOpen();
    // The open state was taken before this call, so the test below sees the window as it was
    // before closing.
    UIBase::OnClose();
    if (!wasOpen)
        return;
    PlayerPrefsSetter();
    if (Lobby_MainUI::Instance)
        Lobby_MainUI::Instance->ShowLocation();
}

void Lobby_OptionUI::PlayerPrefsGetter() {
    for (const ChoiceRow& row : choices_)
        row.buttons->TouchButton((*row.option)());
    for (const SliderRow& row : sliders_)
        row.bar->Setslider((*row.option)());
    // The index is valid even if the stored one was not, and GetValue reports it, so DoLanguage
    // runs on every opening.
    Language->GetValue(StoredLanguageChoice());
}

// Reads the widgets, so a slider that snaps stores its snapped value: an option of 0.43 is shown
// as 0.4, and closing the window untouched stores 0.4.
void Lobby_OptionUI::PlayerPrefsSetter() {
    for (const ChoiceRow& row : choices_)
        row.option->Set(row.buttons->choose);
    for (const SliderRow& row : sliders_)
        row.option->Set(row.bar->slider->value());
    Game_Optione::instance().LanguageValue.Set(Language->choose);
}

void Lobby_OptionUI::Click_Tab(int tab) {
    if (tab < 0 || tab >= kTabCount)
        return;
    // ResetButton takes the tab from here, and a later OnOpen may return to it.
    ChooseTab = tab;
    for (std::size_t i = 0; i < MainTap.size(); ++i) {
        // The index is unsigned and the tab signed; std::cmp_equal compares their values without
        // converting either.
        MainTapMenu[i]->SetSelected(std::cmp_equal(i, tab));
        MainTap[i]->SetActive(std::cmp_equal(i, tab));
    }
    // No row is registered under the account tab, so a reset would have nothing to do there.
    ReButton->SetActive(tab != kAccountTab);
    StartRoutine(ScrollPagesToStart());
}

Routine Lobby_OptionUI::ScrollPagesToStart() {
    // The chosen page was made active in this same frame, so scrolling waits for the next one.
    co_await NextFrame();
    for (const Ref<ScrollView>& page : MenusScroller)
        page->ScrollToStart();
}

// Sets the rows as a press would, so their apply functions run at once: on the sound tab the lobby
// music goes to 0.5 immediately. Writing the options is left to PlayerPrefsSetter. The language is
// in neither table and keeps its value.
void Lobby_OptionUI::ResetButton() {
    for (const ChoiceRow& row : choices_) {
        if (row.tab == ChooseTab && row.resetValue)
            row.buttons->TouchButton(*row.resetValue);
    }
    for (const SliderRow& row : sliders_) {
        if (row.tab == ChooseTab)
            row.bar->Setslider(row.resetValue);
    }
}

void Lobby_OptionUI::OnClick_ButtonSetting() {
    // Coming back runs OnOpen, which refills the rows from the stored options, so the current
    // choices have to be stored before the editor opens.
    PlayerPrefsSetter();
    // The editor brings this window back on its controls tab when it closes.
    UIManager::OpenUI(eUItype::ButtonSettingUI);
}

// The scripts look alike in size only at different font sizes.
Routine Lobby_OptionUI::TouchLanguageLabel() {
    // The click only starts the opening of the list, so it is looked for a frame later.
    co_await NextFrame();
    Object* list = World::Find("Dropdown List");
    const ScrollView* rows = list ? list->GetComponentInChildren<ScrollView>() : nullptr;
    if (!rows)
        co_return;
    const std::vector<Text*> labels = rows->content().object().GetComponentsInChildren<Text>();
    // Labels pair with languages by position; the smaller count bounds the loop, so a surplus
    // label keeps its size.
    for (std::size_t i = 0; i < std::min(labels.size(), kLanguages.size()); ++i)
        labels[i]->SetFontSize(kLanguages[i].fontSize);
}

// Only asks the question. The answer goes to a static function, which needs nothing from this
// window when it arrives.
void Lobby_OptionUI::logOut() {
    UIManager::OpenTextUI(kLogOutTitle, kLogOutQuestion, GetLanguageText(texts::kOk), GetLanguageText(texts::kCancel),
                          LogOutToDo);
}

void Lobby_OptionUI::LogOutToDo(bool isConfirmed) {
    if (isConfirmed)
        LogOut();
}

void Lobby_OptionUI::FacebookState(bool state) {
    // After a sign-in with another platform nothing has started the Facebook client yet.
    if (!FacebookSignIn::current().isInitialized())
        FacebookScript::Instance()->FacebookInitialize();
    FacebookScript::Instance()->FacebookLoginToggle(state);
    StartRoutine(AwaitFacebookState(state));
}

Routine Lobby_OptionUI::AwaitFacebookState(bool state) {
    // The toggle does not give its result here, so the buttons change only once the client holds a
    // token, or has dropped it. Until then they keep their look.
    co_await Until([state] { return IsFacebookSignedIn() == state; });
    FacebookButtonCheck();
}

void Lobby_OptionUI::FacebookButtonCheck() {
    Bfacebook->object().SetActive(IsFacebookSignedIn());
    facebookLinkButton->SetActive(!IsFacebookSignedIn());
}

void Lobby_OptionUI::PlatformCheck() {
    using enum PlatformType;
    const PlatformType platform = MyAccount().platform_type;
    if (platform != PC && platform != Google && platform != Apple && platform != Facebook)
        return;
    // The enumerators brought in by using enum hide the members of the same names, hence this->.
    // PC shows both marks, a Google or Apple account its own, and a Facebook account neither.
    this->Google->SetActive(platform == PC || platform == Google);
    this->Apple->SetActive(platform == PC || platform == Apple);
    // For an account that is itself a Facebook one the button cannot be pressed, so the link
    // stays. On PC its state is left as it is.
    if (platform != PC)
        Bfacebook->SetEnabled(platform != Facebook);
}

} // namespace corvane
