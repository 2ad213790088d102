/*
 * Runs the battle's option panel and its exit question, and applies the stored options to the
 * camera, the player's character and the HUD. Creation applies the stored values at once, while
 * the panel and the question are made from their templates on first use. From then on a changed
 * row calls a handler that stores the value immediately and applies it where needed. Both windows
 * free the cursor and stop the camera from turning, so closing the last of them has to undo that.
 */
#include "foundation/windows/option_ui.h"

#include "battle/camera/player_camera.h"
#include "battle/character/character.h"
#include "battle/input/input_manager.h"
#include "battle/protocol/in_game_send.h"
#include "battle/protocol/network_ingame.h"
#include "battle/weapons/auto_fire.h"
#include "battle_scene/hud/aim_ui.h"
#include "battle_scene/hud/hud_style.h"
#include "battle_scene/hud/in_game_ui.h"
#include "battle_scene/hud/score_ui.h"
#include "battle_scene/ingame.h"
#include "battle_scene/tutorial/tutorial.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "foundation/helpers/util.h"
#include "foundation/options/game_optione.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/windows/option_buttons.h"
#include "foundation/windows/option_slider_bar.h"

namespace corvane::inline Tavo {
namespace {

constexpr std::string_view kPanelTemplate = "UI/InGame/BattleOptions";
constexpr std::string_view kExitPopupTemplate = "UI/InGame/BattleExitPopup";
constexpr int kAutoFireOn = 1;
constexpr float kSlowestZoom = 1;
constexpr float kFastestZoom = 8;
constexpr float kSlowestGyro = 0.5f;
constexpr float kFastestGyro = 3;

Game_Optione& Options() {
    return Game_Optione::instance();
}

// Null without a main camera, or when it carries no PlayerCamera; the sensitivity setters then
// store their value and apply nothing.
PlayerCamera* MainPlayerCamera() {
    return Camera::main() ? Camera::main()->GetComponent<PlayerCamera>() : nullptr;
}

void FreeCursor(bool isFree) {
    // The character may not exist yet; the cursor is switched all the same.
    if (Character::Player && Character::Player->_PlayerCamera)
        Character::Player->_PlayerCamera->BlockRotate = isFree;
    Util::HideMouse(!isFree);
}

} // namespace

REGISTER_COMPONENT(OptionUI);

void OptionUI::Created() {
    Bind(panelHolder, "panelHolder");
    Bind(exitPopupHolder, "exitPopupHolder");
    // Read while the battle loads, so that a first opening only makes the items.
    Template::Load(kPanelTemplate);
    Template::Load(kExitPopupTemplate);
    ApplyStored();
    // Giving up the tutorial makes a HUD in the lobby too, whose cursor must stay free.
    if (Util::IsIngame())
        FreeCursor(false);
}

void OptionUI::ApplyStored() {
    // As the panel's rows would apply them when made: the sliders' values snapped to their steps.
    const Game_Optione& stored = Options();
    // The setters also store what they are given, so a stored 0.43 is replaced by 0.4 here.
    SetCameraSensitivity(OptionSliderBar::processValue(stored.CameraSensitivifyValue()));
    SetSniperSensitivity(OptionSliderBar::processValue(stored.SniperScopeSensitivityValue()));
    SetGyroSensitivity(OptionSliderBar::processValue(stored.GyroscopeScopeSensitivityValue()));
    OnClick_AutoFire(stored.AutoFireValue());
    OnClick_JoystickMode(stored.JoystickModeValue());
    OnClick_SniperMode(stored.SniperModeValue());
    OnClick_MeleeMode(stored.MeleeModeValue());
    OnClick_SittingMode(stored.SittingValue());
    OnClick_WalkingMode(stored.SlowWalkingValue());
    OnClick_ScopeMode(stored.SniperScopeModeValue());
    OnClick_GyroscopeMode(stored.GyroscopeValue());
}

void OptionUI::MakePanel() {
    // A bound module marks the panel as made, so its rows and clicks are bound only once.
    if (module)
        return;
    Instantiate(kPanelTemplate, panelHolder.get());
    Bind(module, "module");
    Bind(hideAutoFire, "hideAutoFire");
    Bind(ScopeImgs, "ScopeImgs");
    BindClick("closeOptionsButton", &OptionUI::SetModuleOnOff, false);
    BindClick("buttonSettingButton", &OptionUI::OnClick_ButtonSetting);
    BindClick("leaveButton", &OptionUI::OnClick_OpenPopUp);

    // The HUD applied the stored choices when it was made; the rows only show them.
    const Game_Optione& stored = Options();
    BindSlider(CameraSensitivity, "CameraSensitivity", stored.CameraSensitivifyValue(),
               &OptionUI::SetCameraSensitivity);
    BindSlider(SnipertSensitivity, "SnipertSensitivity", stored.SniperScopeSensitivityValue(),
               &OptionUI::SetSniperSensitivity);
    BindSlider(GyroSensitivity, "GyroSensitivity", stored.GyroscopeScopeSensitivityValue(),
               &OptionUI::SetGyroSensitivity);
    BindChoice("AutoFireTabs", stored.AutoFireValue(), &OptionUI::OnClick_AutoFire);
    BindChoice("FixedJoystickTabs", stored.JoystickModeValue(), &OptionUI::OnClick_JoystickMode);
    BindChoice("SniperModeTabs", stored.SniperModeValue(), &OptionUI::OnClick_SniperMode);
    BindChoice("MeleeModeTabs", stored.MeleeModeValue(), &OptionUI::OnClick_MeleeMode);
    BindChoice("SittingModeTabs", stored.SittingValue(), &OptionUI::OnClick_SittingMode);
    BindChoice("WalkingModeTabs", stored.SlowWalkingValue(), &OptionUI::OnClick_WalkingMode);
    BindChoice("ScopeModeTabs", stored.SniperScopeModeValue(), &OptionUI::OnClick_ScopeMode);
    BindChoice("GyroscopeTabs", stored.GyroscopeValue(), &OptionUI::OnClick_GyroscopeMode);
    // OnClick_ScopeMode has not reached these pictures yet: ApplyStored called it before ScopeImgs
    // was bound, and BindChoice sets its row before attaching the handler. The stored choice is
    // therefore shown here.
    ShowOnly(ScopeImgs, stored.SniperScopeModeValue());

    hideAutoFire->SetActive(MyRoom().autoFire);
    // Left hidden for SetModuleOnOff, which makes the panel and then shows it.
    module->SetActive(false);
}

void OptionUI::MakeExitPopup() {
    if (exitPopup)
        return;
    Instantiate(kExitPopupTemplate, exitPopupHolder.get());
    Bind(exitPopup, "exitPopup");
    BindClick("stayButton", &OptionUI::OnClick_ClosePopUp);
    BindClick("confirmExitButton", &OptionUI::OnClick_Exit);
    // The question gives way to the panel, and SetModuleOnOff keeps the cursor free across the
    // change.
    BindClick("settingsButton", [this] {
        exitPopup->SetActive(false);
        SetModuleOnOff(true);
    });
    exitPopup->SetActive(false);
}

void OptionUI::BindSlider(Ref<OptionSliderBar>& slider, std::string_view name, float stored, SliderHandler handler) {
    Bind(slider, name);
    slider->Setslider(stored);
    // Attached after Setslider, whose report would otherwise store and apply the value again
    // during binding. Enabling the bar later does report it.
    slider->valueChangDo = [this, handler](float value) { (this->*handler)(value); };
}

void OptionUI::BindChoice(std::string_view name, int stored, ChoiceHandler handler) {
    Ref<OptionButtons> row;
    Bind(row, name);
    // Keeps the row from calling its handler each time the panel is shown; only a touched button
    // does.
    row->EnableTodo = false;
    row->TouchButton(stored);
    row->GetValueTodo = [this, handler](int index) { (this->*handler)(index); };
}

bool OptionUI::isPanelShown() const {
    return module && module->active();
}

bool OptionUI::isExitPopupShown() const {
    return exitPopup && exitPopup->active();
}

void OptionUI::CloseExitPopup() {
    if (exitPopup)
        exitPopup->SetActive(false);
}

void OptionUI::Update() {
    if (InputManager::GetKeyDown(KeyEvent::Escape))
        OnClick_OpenPopUp();
    // Confirm ends the handling of this frame, so a Cancel or back key that went down with it
    // cannot act on the question after the exit.
    if (isExitPopupShown() && InputManager::GetKeyDown(KeyEvent::Confirm)) {
        OnClick_Exit();
        return;
    }
    if (isExitPopupShown() && InputManager::GetKeyDown(KeyEvent::Cancel))
        OnClick_ClosePopUp();
    // On Android the back key arrives as Escape. It toggles the question, except during the
    // tutorial.
    if (Input::WentDown(Key::Escape) && Application::platform() == Platform::Android && !Tutorial::IsTutorial())
        OnBackKey();
}

void OptionUI::OnBackKey() {
    InGameUI::instance()->scoreUI->OnClick_Close();
    // A newly made question is hidden, so the first press of the back key flips it to shown and
    // the next one hides it again.
    MakeExitPopup();
    exitPopup->SetActive(!exitPopup->active());
    // The exit button blocks the view, which would stay blocked with nothing left to close.
    if (!exitPopup->active() && !isPanelShown())
        FreeCursor(false);
    if (exitPopup->active())
        PrepareThePanel();
}

void OptionUI::SetModuleOnOff(bool isOpen) {
    FreeCursor(isOpen);
    // Only opening makes the panel. Closing one that was never made still gives the cursor back to
    // the game, which OnClick_ClosePopUp relies on when the question was opened alone.
    if (isOpen)
        MakePanel();
    if (module)
        module->SetActive(isOpen);
}

// Handing the cursor back must not take it from a window that still needs it: with the panel open,
// LendCursor(false) leaves the cursor free.
void OptionUI::LendCursor(bool isLent) {
    FreeCursor(isLent || isPanelShown() || isExitPopupShown() || UIManager::IsOpen(eUItype::ResultUI));
}

void OptionUI::SetCameraSensitivity(float value) {
    Options().CameraSensitivifyValue.Set(value);
    if (PlayerCamera* camera = MainPlayerCamera())
        camera->SetSensitivity(value);
}

void OptionUI::SetSniperSensitivity(float value) {
    Options().SniperScopeSensitivityValue.Set(value);
    // The slider's 0 to 1 is spread over the zoom speeds: 0.4 gives 1 + 0.4 * 7 = 3.8.
    if (PlayerCamera* camera = MainPlayerCamera())
        camera->ScreenSpeedZoom = Lerp(kSlowestZoom, kFastestZoom, value);
}

void OptionUI::SetGyroSensitivity(float value) {
    Options().GyroscopeScopeSensitivityValue.Set(value);
    // Spread in the same way over the gyro speeds: 0.4 gives 0.5 + 0.4 * 2.5 = 1.5.
    if (PlayerCamera* camera = MainPlayerCamera())
        camera->GyroSpeed = Lerp(kSlowestGyro, kFastestGyro, value);
}

void OptionUI::OnClick_AutoFire(int index) {
    Options().AutoFireValue.Set(index);
    // While isFirst is set, a call only clears it and leaves the aim UI alone; later calls pass
    // the choice on.
    if (!std::exchange(isFirst, false))
        InGameUI::instance()->aimUI->IsAutoFire = index == kAutoFireOn;
    // The room has to allow automatic fire as well. In a room without it, choice 1 stays stored
    // but the character gets false.
    if (Character::Player)
        Character::Player->_AutoFire->Set(index == kAutoFireOn && MyRoom().autoFire);
}

// Only stores the choice, as the sniper, melee, sitting, walking and gyroscope handlers do; none
// of them touches the camera or the character.
void OptionUI::OnClick_JoystickMode(int index) {
    Options().JoystickModeValue.Set(index);
}

void OptionUI::OnClick_SniperMode(int index) {
    Options().SniperModeValue.Set(index);
}

void OptionUI::OnClick_MeleeMode(int index) {
    Options().MeleeModeValue.Set(index);
}

void OptionUI::OnClick_SittingMode(int index) {
    Options().SittingValue.Set(index);
}

void OptionUI::OnClick_WalkingMode(int index) {
    Options().SlowWalkingValue.Set(index);
}

void OptionUI::OnClick_ScopeMode(int index) {
    Options().SniperScopeModeValue.Set(index);
    ShowOnly(ScopeImgs, index);
    // The sniper scope's reticle follows the choice.
    rect().SetProperty("scopeMode", index);
}

void OptionUI::OnClick_GyroscopeMode(int index) {
    Options().GyroscopeValue.Set(index);
}

void OptionUI::OnClick_OpenPopUp() {
    // While the result window is up the question stays away, and the cursor is left as that window
    // has it.
    if (UIManager::IsOpen(eUItype::ResultUI))
        return;
    FreeCursor(true);
    // The question replaces the panel, which is only hidden and keeps its rows for the next
    // opening.
    if (module)
        module->SetActive(false);
    MakeExitPopup();
    exitPopup->SetActive(true);
    PrepareThePanel();
}

void OptionUI::PrepareThePanel() {
    // From the question a player goes on to the panel more often than anywhere else, so the panel is made in the spare
    // time of the frames that show the question, and its first opening only takes what is made.
    if (module)
        return;
    if (const Template* panel = Template::Load(kPanelTemplate))
        panel->Prepare();
}

void OptionUI::OnClick_ClosePopUp() {
    CloseExitPopup();
    // Besides hiding the panel, this gives the cursor back, which CloseExitPopup alone does not
    // do.
    SetModuleOnOff(false);
}

void OptionUI::OnClick_Exit() {
    // Without its own character (a server may never send it) the battle can still be left.
    if (!Ingame::Instance)
        return;
    Network_Ingame::DisconnectDedicate();
    InGameSend::ExitGameToGameServer();
    MyRoom().Init();
    // Training is the one mode that sends no equipment result. The mode comes from Ingame, not
    // from the room, which was initialised just before.
    if (Ingame::Instance->CurrentGameMode != EGameModeType::MODETYPE_TRAINING)
        InGameSend::SAVEEquipResultToGameServer();
    SetModuleOnOff(false);
    LoadSceneManager::LoadScene(eSceneType::Lobby);
}

void OptionUI::OnClick_ButtonSetting() {
    // The editor hands its layout to the HUD when it closes.
    UIManager::OpenUI(eUItype::ButtonSettingUI);
}

} // namespace corvane::inline Tavo
