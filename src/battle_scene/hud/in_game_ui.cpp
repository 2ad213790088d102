/*
 * Runs the battle's HUD. OnCreate binds the widgets, wires the buttons and hides what is not
 * wanted at the start; OnOpen then places the touch buttons, fills in the account and starts the
 * delayed chat set-up. After that Step handles the keys and the frame-time text, and the remaining
 * methods change single widgets. The touch layout comes from the button editor if there is one,
 * and otherwise from storage. The static m_instance is how current() and instance() find the HUD.
 */
#include "battle_scene/hud/in_game_ui.h"

#include "battle_scene/controls/button_setting_ui.h"

#include "battle/character/character.h"
#include "battle/effects/effect.h"
#include "battle/input/input_manager.h"
#include "battle/weapons/weapon.h"
#include "battle_scene/controls/joy_stick_ui.h"
#include "battle_scene/hud/aim_ui.h"
#include "battle_scene/hud/grenade_mode_ui.h"
#include "battle_scene/hud/hp_ui.h"
#include "battle_scene/hud/hud_style.h"
#include "battle_scene/hud/kill_log_ui.h"
#include "battle_scene/hud/mini_score_ui.h"
#include "battle_scene/hud/score_ui.h"
#include "battle_scene/hud/weapon_info_ui.h"
#include "battle_scene/missions/mission_ui.h"
#include "battle_scene/voice/text_to_speech_ui.h"
#include "community/chat/chatting_system.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/ui/input_field.h"
#include "engine/ui/widgets.h"
#include "foundation/helpers/util.h"
#include "foundation/options/game_optione.h"
#include "foundation/popups/popup_notice_text.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "foundation/windows/option_ui.h"

#include <algorithm>

namespace corvane::inline Tavo {
namespace {

constexpr std::string_view kFallbackBase = "AK74";
/// Their overlays follow the sniper scope's, in this order.
constexpr std::array<std::string_view, 5> kScopedBases{"M4A1", "G36C", "KRISS", "XM-8", "MP7A1"};
constexpr int kSniperScope = 0;
constexpr int kNoScope = -1;
constexpr int kReticleChild = 1;

constexpr int kGoodLatency = 50;
constexpr int kBearableLatency = 200;
constexpr float kChatSetUpDelay = 0.5f;
constexpr float kFrameTimeSmoothing = 0.1f;
constexpr float kMillisecondsPerSecond = 1000;

std::string BaseOf(std::string_view weaponName) {
    return CSVManager::GetStringItem(CSVList::Weapon, "NAME", std::string{weaponName}, "BASE");
}

// M4A1 is the first base in the list and gives overlay 1, MP7A1 the last and gives 5. A base that
// is not listed gets the sniper scope's overlay, 0.
int OverlayOf(std::string_view weaponName) {
    const auto found = std::ranges::find(kScopedBases, BaseOf(weaponName));
    return found == kScopedBases.end() ? kSniperScope : static_cast<int>(found - kScopedBases.begin()) + 1;
}

bool IsPlayerDead() {
    return Character::Player && Character::Player->Status.IsDeath();
}

/// The layout does not bring up a button that the battle has no use for at the moment.
bool IsNeededNow(eGameButtonType type) {
    // A false answer does not hide the button: SetButtonPosition then leaves it as it is.
    if (type == eGameButtonType::Set)
        return IsPlayerDead() || MyRoom().gameMode() == EGameModeType::MODETYPE_TRAINING;
    if (type == eGameButtonType::Zoom)
        return Character::Player && Character::Player->heldSniper();
    return true;
}

} // namespace

REGISTER_COMPONENT(InGameUI);

InGameUI* InGameUI::instance() {
    return current() ? current() : UIManager::GetUI<InGameUI>();
}

// A HUD that is marked for destruction still sits in m_instance until Destroyed runs, so it is
// already treated as gone here.
InGameUI* InGameUI::current() {
    return m_instance && !m_instance->object().isDoomed() ? m_instance.get() : nullptr;
}

SpritePtr InGameUI::GetHudImage(std::string_view name) {
    return GetShopImage("Ingame", name, false);
}

SpritePtr InGameUI::GetWhiteWeaponImage(std::string_view name) {
    // The first-person suffix is cut off before the table is asked, so both names of a weapon lead
    // to one base. An empty base becomes the fallback, which gives Ingame_AK74.
    const std::string base = BaseOf(Replace(name, Weapon::kFirstPersonSuffix, ""));
    return GetHudImage(fmt::format("Ingame_{}", base.empty() ? kFallbackBase : base));
}

void InGameUI::OnCreate() {
    UIBase::OnCreate();
    m_instance = this;
    // Everything below reaches through the bound widgets, so the binding has to come first.
    BindWidgets();
    BindClick("scoreButton", &InGameUI::OnClick_ScoreUI);
    BindClick("optionButton", &InGameUI::OnClick_OptionUI);
    BindClick("chattingButton", &InGameUI::OnClick_ChattingOnOff);

    rect().SetProperty("onPhone", Util::IsMobile());
    std::vector<Ref<Object>> phoneOnly;
    Bind(phoneOnly, "phoneOnly");
    for (Object* group : phoneOnly)
        group->SetActive(Util::IsMobile());

    for (Object* hidden : {deathFilterUI.get(), &scoreUI->object(), &grenadeModeUI->object(), &flashUI->object(),
                           zoomBtn.get(), pickupBtn.get()})
        hidden->SetActive(false);
    // With no sniper and no name this closes all the scopes.
    SetAssaultScope(false);
    SetToggleBtn(false, false);
    // Read once, here; at 0 SetKillMarkUI neither shows marks nor counts kills.
    KillEffect = Game_Optione::instance().KilleffectValue();
}

void InGameUI::BindWidgets() {
    Bind(aimUI, "aimUI");
    Bind(hpUI, "hpUI");
    Bind(joystickUI, "joystickUI");
    Bind(weaponInfoUI, "weaponInfoUI");
    Bind(scoreUI, "scoreUI");
    Bind(optionUI, "optionUI");
    Bind(killLogUI, "killLogUI");
    Bind(miniScoreUI, "miniScoreUI");
    Bind(grenadeModeUI, "grenadeModeUI");
    Bind(missionUI, "missionUI");
    Bind(textToSpeechUI, "textToSpeechUI");
    Bind(uiEmblem, "uiEmblem");
    Bind(uiTitle, "uiTitle");
    Bind(uiRank, "uiRank");
    Bind(uiNickName, "uiNickName");
    Bind(uiLatency, "uiLatency");
    Bind(killMarkUI, "killMarkUI");
    Bind(flashUI, "flashUI");
    Bind(fireUI, "fireUI");
    Bind(deathFilterUI, "deathFilterUI");
    Bind(zoomBtn, "zoomBtn");
    Bind(pickupBtn, "pickupBtn");
    Bind(noticeTr, "noticeTr");
    Bind(WinTeamTr, "WinTeamTr");
    Bind(attackedTr, "attackedTr");
    Bind(SettingButtons, "SettingButtons");
    Bind(SelectedButtons, "SelectedButtons");
    Bind(ScopeUIs, "ScopeUIs");
    Bind(Group, "Group");
    Bind(chattingWindowObj, "chattingWindowObj");
    Bind(chattingSystem, "chattingSystem");
    Bind(chattingButton, "chattingButton");
    Bind(fps, "fps");
}

void InGameUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    LoadButtonData();
    SetUserInfo();
    Group->SetActive(false);
    StartRoutine(SetUpChat());
}

void InGameUI::Destroyed() {
    // A newer HUD may have taken the place already, and its entry must survive the end of this
    // one.
    if (m_instance == this)
        m_instance = nullptr;
}

void InGameUI::Step() {
    if (InputManager::GetKeyDown(KeyEvent::Cancel) || InputManager::GetKeyDown(KeyEvent::Escape))
        scoreUI->OnClick_Close();
    if (InputManager::GetKeyDown(KeyEvent::Ranking))
        OnClick_ScoreUI();
    // A locked cursor cannot reach the chat button, so a key stands in for it.
    if (chattingButton->active() && InputManager::GetKeyDown(KeyEvent::Chatting))
        OnClick_ChattingOnOff();
    if (fps->object().activeInTree())
        ShowFrameTime();
}

void InGameUI::ShowFrameTime() {
    // The average moves a tenth of the way to the newest frame: at 10 ms, one frame of 20 ms
    // brings it to 11 ms. A single slow frame therefore hardly stirs the text. Unscaled time keeps
    // the figure true when the game's time is slowed.
    deltatime += (Time::unscaledDelta() - deltatime) * kFrameTimeSmoothing;
    fps->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltatime * kMillisecondsPerSecond, 1 / deltatime));
}

void InGameUI::LoadButtonData() {
    // The editor's own arrangement is the default layout, so until a layout is stored the editor is made to store
    // it. Once one is, the HUD reads the stored ones itself, and a battle keeps no hidden editor only for that.
    const bool isStored =
        ButtonLayout::Load(ButtonLayout::Slot::Saved) || ButtonLayout::Load(ButtonLayout::Slot::Default);
    // Looked up before one is made, so that an editor which was there already is not destroyed at
    // the end.
    ButtonSettingUI* editor = UIManager::FindUI<ButtonSettingUI>();
    const bool isMadeHere = !editor && !isStored;
    if (isMadeHere)
        editor = UIManager::GetUI<ButtonSettingUI>();
    if (editor)
        editor->LoadButtonData();
    // This has to run while the editor still exists, because SetButtonPosition looks it up and
    // reads its layout.
    SetButtonPosition();
    if (isMadeHere && editor)
        editor->object().Destroy();
}

void InGameUI::SetButtonPosition() {
    const auto* editor = UIManager::FindUI<ButtonSettingUI>();
    // The layout is copied into layout_, so it outlives the editor that it came from. An editor
    // without a layout in force counts as no editor.
    if (const ButtonLayout* chosen = editor ? editor->layoutInForce() : nullptr)
        layout_ = *chosen;
    else
        layout_ = ButtonLayout::InForce(SettingButtons);
    for (std::size_t i = 0; i < SettingButtons.size(); ++i) {
        // The index is the eGameButtonType, so SettingButtons must be bound in the order of that
        // enum.
        const ButtonSettingData& data = layout_.buttons[i];
        data.ApplyTo(*SettingButtons[i]);
        if (IsNeededNow(static_cast<eGameButtonType>(i)))
            SettingButtons[i]->SetActive(data.isVisible());
    }
    // These two flags follow the layout alone, even when IsNeededNow has just kept the button from
    // being brought up.
    isSlotBtnActive = layout_[eGameButtonType::Set].isVisible();
    isZoomBtnActive = layout_[eGameButtonType::Zoom].isVisible();
    // A move button exactly in the middle, at x = 0, counts as left.
    const bool isStickLeft = layout_[eGameButtonType::Move].btnPosition.x <= 0;
    joystickUI->isLeft = isStickLeft ? JoyStickUI::TouchPart::Left : JoyStickUI::TouchPart::Right;
}

void InGameUI::SetUserInfo() {
    const LobbyUserData& account = MyAccount();
    uiNickName->SetText(account.nick);
    uiEmblem->SetSprite(GetImage(account.current_emblem_define_id, kEmblemImage));
    uiTitle->SetSprite(GetImage(account.current_title_define_id, kTitleImage));
    uiRank->SetSprite(GetImage(account.rank, kRankImage, kSmallRank));
}

void InGameUI::CreateNoticeObject(std::string_view noticestr) {
    auto* notice = UIManager::OpenUI<Popup_NoticeText>();
    if (!notice)
        return;
    notice->object().SetParent(noticeTr);
    notice->object().SetLocalPosition(Vec3{0});
    notice->Init(noticestr);
}

void InGameUI::ChangeFireIcon(bool isFire) {
    // Without a picture the icon shown so far stays.
    if (SpritePtr icon = GetHudImage(isFire ? "Ingame_Fire" : "Ingame_Watching"))
        fireUI->SetSprite(std::move(icon));
}

void InGameUI::SetToggleBtn(bool sit, bool walk) {
    SelectedButtons[0]->SetActive(sit);
    SelectedButtons[1]->SetActive(walk);
}

void InGameUI::SetRoundWin(bool isOpen, eTEAMFLAG winTeam) {
    WinTeamTr->SetActive(isOpen);
    WinTeamTr->child(0)->SetActive(winTeam == eTEAMFLAG::BLUETEAM);
    WinTeamTr->child(1)->SetActive(winTeam == eTEAMFLAG::REDTEAM);
}

void InGameUI::UpdateLatency(int value) {
    uiLatency->SetText(fmt::format("{}ms", value));
    // Both limits belong to the better colour: 50 ms is still green, 51 to 200 ms is yellow, and
    // 201 ms is red.
    uiLatency->SetColor(value <= kGoodLatency ? kSignalGreen : value <= kBearableLatency ? kSignalYellow : kSignalRed);
}

void InGameUI::InGameChattingSetting(bool check) {
    // Flag, button and window are set together, so the next OnClick_ChattingOnOff starts from what
    // is really on screen.
    showChatting = check;
    chattingButton->SetActive(check);
    chattingWindowObj->SetActive(check);
}

void InGameUI::SetAssaultScope(bool isSniper, std::string_view weaponName) {
    if (isSniper || weaponName.empty()) {
        // No object has the index kNoScope, so ShowOnly hides them all. A sniper scope needs no
        // weapon name.
        ShowOnly(ScopeUIs, isSniper ? kSniperScope : kNoScope);
        return;
    }
    const int overlay = OverlayOf(weaponName);
    ShowOnly(ScopeUIs, overlay);
    // Weapons with the same base share an overlay, so a picture named after the weapon itself is
    // put into its reticle.
    if (SpritePtr own = GetHudImage(fmt::format("Scope_{}", weaponName)))
        ScopeUIs[overlay]->child(kReticleChild)->GetComponent<Image>()->SetSprite(std::move(own));
}

void InGameUI::OnClick_ScoreUI() {
    scoreUI->object().SetActive(!scoreUI->object().active());
}

void InGameUI::OnClick_OptionUI() {
    // The new state is worked out from the panel itself rather than from a flag here, so closing
    // the panel in some other way does not upset the toggle.
    optionUI->SetModuleOnOff(!optionUI->isPanelShown());
}

void InGameUI::OnClick_ChattingOnOff() {
    showChatting = !showChatting;
    if (showChatting)
        chattingSystem->OnClick_ChattingWindow(true);
    chattingWindowObj->SetActive(showChatting);
    // The window has to be shown before its input field takes the focus, and only a PC gives it
    // the focus unasked.
    if (showChatting && Util::IsPC())
        chattingWindowObj->GetComponentInChildren<InputField>()->Focus();
}

Routine InGameUI::SetUpChat() {
    co_await Seconds(kChatSetUpDelay);
    // The player may have died during the delay. Death has then shown the chat button, and closing
    // the chat here would take it away again.
    if (IsPlayerDead())
        chattingButton->SetActive(true);
    else
        InGameChattingSetting(false);
}

} // namespace corvane::inline Tavo
