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

constexpr int kAutoFireOn = 1;
constexpr float kSlowestZoom = 1;
constexpr float kFastestZoom = 8;
constexpr float kSlowestGyro = 0.5f;
constexpr float kFastestGyro = 3;

Game_Optione& Options() {
    return Game_Optione::instance();
}

PlayerCamera* MainPlayerCamera() {
    return Camera::main() ? Camera::main()->GetComponent<PlayerCamera>() : nullptr;
}

void FreeCursor(bool isFree) {
    if (Character::Player && Character::Player->_PlayerCamera)
        Character::Player->_PlayerCamera->BlockRotate = isFree;
    Util::HideMouse(!isFree);
}

} // namespace

REGISTER_COMPONENT(OptionUI);

void OptionUI::Created() {
    Bind(module, "module");
    Bind(exitPopup, "exitPopup");
    Bind(hideAutoFire, "hideAutoFire");
    Bind(ScopeImgs, "ScopeImgs");
    BindClick("closeOptionsButton", &OptionUI::SetModuleOnOff, false);
    BindClick("buttonSettingButton", &OptionUI::OnClick_ButtonSetting);
    BindClick("leaveButton", &OptionUI::OnClick_OpenPopUp);
    BindClick("stayButton", &OptionUI::OnClick_ClosePopUp);
    BindClick("confirmExitButton", &OptionUI::OnClick_Exit);
    BindClick("settingsButton", [this] {
        exitPopup->SetActive(false);
        SetModuleOnOff(true);
    });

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

    hideAutoFire->SetActive(MyRoom().autoFire);
    exitPopup->SetActive(false);
    module->SetActive(false);
    // Giving up the tutorial makes a HUD in the lobby too, whose cursor must stay free.
    if (Util::IsIngame())
        FreeCursor(false);
}

void OptionUI::BindSlider(Ref<OptionSliderBar>& slider, std::string_view name, float stored, SliderHandler handler) {
    Bind(slider, name);
    slider->valueChangDo = [this, handler](float value) { (this->*handler)(value); };
    slider->Setslider(stored);
}

void OptionUI::BindChoice(std::string_view name, int stored, ChoiceHandler handler) {
    Ref<OptionButtons> row;
    Bind(row, name);
    row->EnableTodo = false;
    row->GetValueTodo = [this, handler](int index) { (this->*handler)(index); };
    row->TouchButton(stored);
}

void OptionUI::Update() {
    if (InputManager::GetKeyDown(KeyEvent::Escape))
        OnClick_OpenPopUp();
    if (exitPopup->active() && InputManager::GetKeyDown(KeyEvent::Confirm)) {
        OnClick_Exit();
        return;
    }
    if (exitPopup->active() && InputManager::GetKeyDown(KeyEvent::Cancel))
        OnClick_ClosePopUp();
    if (Input::WentDown(Key::Escape) && Application::platform() == Platform::Android && !Tutorial::IsTutorial())
        OnBackKey();
}

void OptionUI::OnBackKey() {
    InGameUI::instance()->scoreUI->OnClick_Close();
    exitPopup->SetActive(!exitPopup->active());
    // The exit button blocks the view, which would stay blocked with nothing left to close.
    if (!exitPopup->active() && !module->active())
        FreeCursor(false);
}

void OptionUI::SetModuleOnOff(bool isOpen) {
    FreeCursor(isOpen);
    module->SetActive(isOpen);
}

void OptionUI::LendCursor(bool isLent) {
    FreeCursor(isLent || module->active() || exitPopup->active() || UIManager::IsOpen(eUItype::ResultUI));
}

void OptionUI::SetCameraSensitivity(float value) {
    Options().CameraSensitivifyValue.Set(CameraSensitivity->slider->value());
    if (PlayerCamera* camera = MainPlayerCamera())
        camera->SetSensitivity(value);
}

void OptionUI::SetSniperSensitivity(float value) {
    Options().SniperScopeSensitivityValue.Set(SnipertSensitivity->slider->value());
    if (PlayerCamera* camera = MainPlayerCamera())
        camera->ScreenSpeedZoom = Lerp(kSlowestZoom, kFastestZoom, value);
}

void OptionUI::SetGyroSensitivity(float value) {
    Options().GyroscopeScopeSensitivityValue.Set(GyroSensitivity->slider->value());
    if (PlayerCamera* camera = MainPlayerCamera())
        camera->GyroSpeed = Lerp(kSlowestGyro, kFastestGyro, value);
}

void OptionUI::OnClick_AutoFire(int index) {
    Options().AutoFireValue.Set(index);
    if (!std::exchange(isFirst, false))
        InGameUI::instance()->aimUI->IsAutoFire = index == kAutoFireOn;
    if (Character::Player)
        Character::Player->_AutoFire->Set(index == kAutoFireOn && MyRoom().autoFire);
}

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
}

void OptionUI::OnClick_GyroscopeMode(int index) {
    Options().GyroscopeValue.Set(index);
}

void OptionUI::OnClick_OpenPopUp() {
    if (UIManager::IsOpen(eUItype::ResultUI))
        return;
    FreeCursor(true);
    module->SetActive(false);
    exitPopup->SetActive(true);
}

void OptionUI::OnClick_ClosePopUp() {
    exitPopup->SetActive(false);
    SetModuleOnOff(false);
}

void OptionUI::OnClick_Exit() {
    // Without its own character (a server may never send it) the battle can still be left.
    if (!Ingame::Instance)
        return;
    Network_Ingame::DisconnectDedicate();
    InGameSend::ExitGameToGameServer();
    MyRoom().Init();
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
