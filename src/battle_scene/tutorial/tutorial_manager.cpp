/*
 * Leads the player through the tutorial with one window that serves both the lobby and the battle.
 * OnOpen shows the instructor with the bubble of the current Tutorial::tutorial_Type; a press on
 * it runs InstructorOff, which hides it and shows what that stage needs. Waiting routines or the
 * copied buttons notice that a step is done, move the stage on and run OnOpen again. In a battle,
 * Tutorial_IngameInfo picks the first panel, IngameStage steps through the rest and IngameStageEnd
 * shows the closing one. The stage is shared static state, so it has to change before the window
 * is refreshed.
 */
#include "battle_scene/tutorial/tutorial_manager.h"

#include "battle_scene/hud/in_game_ui.h"
#include "battle_scene/tutorial/tutorial.h"
#include "battle_scene/tutorial/tutorial_animations.h"
#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "foundation/helpers/util.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/scenes/scene_type.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/windows/option_ui.h"
#include "items/emblems/emble_ui.h"
#include "items/emblems/item_emblem.h"
#include "items/shop/lobby_shop_ui.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"

#include <fmt/format.h>

namespace corvane {
namespace {

constexpr float kCheckInterval = 0.5f;
constexpr float kStartTitleSeconds = 4;
constexpr std::string_view kRewardPending = "EandT";

constexpr TextId kGoToShop{1650};
constexpr TextId kBuyCharacterHere{1651};
constexpr TextId kOpenShopForCharacter{1652};
constexpr TextId kBuyWeaponHere{1653};
constexpr TextId kOpenShopForWeapon{1654};
constexpr TextId kEquipEmblem{1655};
constexpr TextId kEmblemReceived{1656};
constexpr TextId kEquipTitle{1657};
constexpr TextId kTitleReceived{1658};
constexpr TextId kGoToBattle{1659};
constexpr TextId kCharacterGuide{1661};
constexpr TextId kWeaponGuide{1662};
constexpr TextId kCollectReward{1667};
constexpr TextId kGiveUpTitle{1669};
constexpr TextId kGiveUpQuestion{1670};

bool IsShopOpen() {
    return UIManager::IsOpen(eUItype::LobbyShopUI);
}

bool IsRewardPending() {
    return Preferences::GetInt(kRewardPending) != 0;
}

// Saves only when there is a flag to clear, so a step done without a pending reward writes
// nothing.
void AcknowledgeReward() {
    if (Preferences::GetInt(kRewardPending) != 1)
        return;
    Preferences::SetInt(kRewardPending, 0);
    Preferences::Save();
}

// The same stage can have two bubbles, chosen by whether the shop is open or a reward is pending
// at the moment of asking. With no value, OnOpen leaves the bubble's text as it was.
std::optional<TextId> BubbleOf(Tutorial_Type stage) {
    switch (stage) {
    case Tutorial_Type::StartTutorial: return kGoToShop;
    case Tutorial_Type::CharacterShop: return IsShopOpen() ? kBuyCharacterHere : kOpenShopForCharacter;
    case Tutorial_Type::WeaponShop: return IsShopOpen() ? kBuyWeaponHere : kOpenShopForWeapon;
    case Tutorial_Type::Emblem: return IsRewardPending() ? kEmblemReceived : kEquipEmblem;
    case Tutorial_Type::Title: return IsRewardPending() ? kTitleReceived : kEquipTitle;
    case Tutorial_Type::Ingame:
    case Tutorial_Type::Ingame2: return kGoToBattle;
    case Tutorial_Type::EndTutorial: return kCollectReward;
    case Tutorial_Type::None:
    case Tutorial_Type::Release: break;
    }
    return std::nullopt;
}

int Stage() {
    return static_cast<int>(Tutorial::tutorial_Type);
}

} // namespace

REGISTER_COMPONENT(Tutorial_Manager);

void Tutorial_Manager::OnCreate() {
    UIBase::OnCreate();
    Bind(Instructor_Img, "Instructor_Img");
    Bind(SpeechBubble, "SpeechBubble");
    Bind(BG, "BG");
    Bind(TutorialArray, "TutorialArray");
    Bind(NoticeUI, "NoticeUI");
    Bind(Title, "Title");
    Bind(text, "text");
    Bind(shopGuideText, "shopGuideText");
    BindClick("Instructor_Img", &Tutorial_Manager::InstructorOff);
    BindClick("shopCopyButton", &Tutorial_Manager::OnClick_ShopBtn);
    BindClick("backCopyButton", &Tutorial_Manager::OnClick_BackBtn);
    BindClick("emblemCopyButton", &Tutorial_Manager::OnClick_EmblemTitle);
    BindClick("equipEmblemButton", &Tutorial_Manager::Tutorial_emblem_Equip);
    BindClick("equipTitleButton", &Tutorial_Manager::Tutorial_title_Equip);
    // Panels 6 to 9 only lead to the next one. Panel 10 is bound apart because its button also
    // ends the explanation: it shows the start title, moves the stage on and starts the title's
    // timer.
    for (int panel = kFirstBattleInfo; panel < kLastBattleInfo; ++panel)
        BindClick(fmt::format("nextButton{}", panel), &Tutorial_Manager::IngameStage, panel);
    BindClick(fmt::format("nextButton{}", static_cast<int>(kLastBattleInfo)), [this] {
        IngameStage(kLastBattleInfo);
        IngameStageSave();
    });
    BindClick("lobbyButton", &Tutorial_Manager::IngameExit);
    BindClick("giveUpButton", &Tutorial_Manager::StopTheTutorial);
    BindClick("continueButton", &Tutorial_Manager::Btn_Continue);
    BindClick("stopButton", &Tutorial_Manager::Btn_Stop);
    Ref<Image> badge;
    Bind(badge, "emblemPicture");
    badge->SetSprite(GetImage(kTutorialEmblem, kEmblemImage));
    Bind(badge, "titlePicture");
    badge->SetSprite(GetImage(kTutorialTitle, kTitleImage));
    rect().SetProperty("onPhone", Util::IsMobile());
}

Tutorial_Manager* Tutorial_Manager::ShowInBattle() {
    auto* window = UIManager::GetUI<Tutorial_Manager>();
    if (window) {
        // CloseStartTitle switches the object off without closing the window, so a later battle
        // panel needs it switched on again here.
        window->object().SetActive(true);
        window->object().SetAsLastSibling();
    }
    return window;
}

// Also runs on a window that is already open, when Tutorial_NextStageOpen refreshes it for a new
// stage; so everything here must bear repeating.
void Tutorial_Manager::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    if (Tutorial::tutorial_Type == Tutorial_Type::Release) {
        OnClose();
        return;
    }
    ui = UIManager::GetUI<LobbyTopUI>();
    Instructor_Img->SetActive(true);
    ChangeBG(true);
    if (const std::optional<TextId> bubble = BubbleOf(Tutorial::tutorial_Type))
        SpeechBubble->SetTextId(bubble->value);
}

void Tutorial_Manager::OnClose() {
    // A check that outlived the window would move a finished tutorial on.
    StopAllRoutines();
    UIBase::OnClose();
    // Comes after the base has closed the window, so that the cursor is judged by what is still
    // showing.
    FollowCursor();
}

// Shows exactly one of the two backgrounds; where neither is wanted, as behind the start title,
// the callers switch both off themselves.
void Tutorial_Manager::ChangeBG(bool value) {
    BG[0]->SetActive(value);
    BG[1]->SetActive(!value);
}

// The index goes straight into the array, so it must lie between 0 and kPanelCount - 1. Panels
// should be switched through here, or the battle's cursor is not updated.
void Tutorial_Manager::ShowPanel(int panel, bool isShown) {
    TutorialArray[panel]->SetActive(isShown);
    FollowCursor();
}

// Does nothing without a battle HUD, as in the lobby. The notice, the closing panel and panels 6
// to 10 have buttons and need the pointer; the start title (11) is left out, so the cursor goes
// back to the battle while it shows. Asking for activeInTree makes a panel inside a hidden window
// count as hidden.
void Tutorial_Manager::FollowCursor() {
    InGameUI* hud = InGameUI::current();
    if (!hud || !hud->optionUI)
        return;
    bool wantsPointer = NoticeUI->activeInTree() || TutorialArray[kClosingPanel]->activeInTree();
    for (int panel = kFirstBattleInfo; panel <= kLastBattleInfo; ++panel)
        wantsPointer = wantsPointer || TutorialArray[panel]->activeInTree();
    hud->optionUI->LendCursor(wantsPointer);
}

// What a press on the instructor leads to. Most stages only show a pointer or a guide here and
// move on later, when the step itself is done; EndTutorial is the one that moves the stage on at
// once.
void Tutorial_Manager::InstructorOff() {
    switch (Tutorial::tutorial_Type) {
    case Tutorial_Type::StartTutorial: ShowPanel(kShopPointer, true); break;
    case Tutorial_Type::CharacterShop:
        if (IsShopOpen())
            ShowShopGuide();
        else
            ShowPanel(kShopPointer, true);
        break;
    case Tutorial_Type::WeaponShop:
        if (auto* shop = UIManager::IfOpen<LobbyShopUI>()) {
            // The shop may be open on another tab, so the weapons are brought up before the guide
            // talks about them.
            shop->OnClick_Tap(eShopType::Weapon);
            ShowShopGuide();
        } else {
            ShowPanel(kShopPointer, true);
        }
        break;
    case Tutorial_Type::Emblem:
        // Sent on the press, before the emblem is on; the stage itself waits for WaitForEmblem.
        Tutorial::ServerPacketEmblem();
        ShowPanel(kEmblemPointer, true);
        break;
    case Tutorial_Type::Title:
        Tutorial::ServerPacketTitle();
        // Coming from the emblem stage, the window may still be open, and then the pointer to its
        // button is skipped.
        if (UIManager::IsOpen(eUItype::EmbleUI))
            TitleStart();
        else
            ShowPanel(kEmblemPointer, true);
        break;
    case Tutorial_Type::Ingame:
    case Tutorial_Type::Ingame2:
        if (Lobby_MainUI::Instance)
            Lobby_MainUI::Instance->OnClick_GotoTutorialRractice();
        break;
    case Tutorial_Type::EndTutorial:
        // Goes from EndTutorial (7) to Release (8), then asks for the reward. From here on OnOpen
        // closes the window at once.
        Tutorial::ServerPacketNextStage();
        Tutorial::ServerPacketReward();
        OnClose();
        break;
    case Tutorial_Type::None:
    case Tutorial_Type::Release: break;
    }
    Instructor_Img->SetActive(false);
}

void Tutorial_Manager::ShowShopGuide() {
    shopGuideText->SetTextId(
        (Tutorial::tutorial_Type == Tutorial_Type::WeaponShop ? kWeaponGuide : kCharacterGuide).value);
    ShowPanel(kShopPointer, false);
    ShowPanel(kShopGuide, true);
    ChangeBG(false);
}

void Tutorial_Manager::OnClick_ShopBtn() {
    if (ui)
        ui->OnClick_Shop();
    ShowPanel(kShopPointer, false);
    // At the first stage, opening the shop is the whole task, so its appearance moves the stage
    // from 0 to 1 and brings the instructor back. Later stages go straight to the guide.
    if (Tutorial::tutorial_Type == Tutorial_Type::StartTutorial)
        StartRoutine(WaitForShop());
    else
        ShowShopGuide();
}

Routine Tutorial_Manager::WaitForShop() {
    while (!IsShopOpen())
        co_await Seconds(kCheckInterval);
    Tutorial_NextStageOpen();
}

void Tutorial_Manager::Tutorial_NextStageOpen() {
    // The stage goes first, because OnOpen chooses the bubble by it and closes the window if it
    // has become Release.
    Tutorial::ServerPacketNextStage();
    OnOpen();
}

void Tutorial_Manager::Tutorial_WeaponShopEnd() {
    ShowPanel(kShopGuide, false);
    ShowPanel(kBackPointer, true);
    ChangeBG(true);
    if (Lobby_MainUI::Instance)
        Lobby_MainUI::Instance->ViewCharacter(false);
    // Only reports the next stage; the local one moves when the back button is pressed. From
    // WeaponShop (2), 3 is sent here, and OnClick_BackBtn then stores 3 and sends it once more.
    // The step is thus reported even if the player never presses back.
    Tutorial::ServerPacketTutorialNextStage(Stage() + 1);
}

void Tutorial_Manager::OnClick_BackBtn() {
    if (ui)
        ui->OnClick_Back();
    ShowPanel(kBackPointer, false);
    Tutorial_NextStageOpen();
}

void Tutorial_Manager::OnClick_EmblemTitle() {
    if (ui)
        ui->OnClick_Emblem();
    ShowPanel(kEmblemPointer, false);
    if (Tutorial::tutorial_Type == Tutorial_Type::Emblem) {
        ShowPanel(kEmblemGuide, true);
        StartRoutine(WaitForEmblem());
    } else if (Tutorial::tutorial_Type == Tutorial_Type::Title) {
        TitleStart();
    }
}

// Picks the emblem and applies it, but leaves the stage alone; WaitForEmblem sees the result on
// its next check.
void Tutorial_Manager::Tutorial_emblem_Equip() {
    if (auto* emblems = UIManager::FindUI<EmbleUI>()) {
        emblems->TouchEmblem(kTutorialEmblem, true);
        emblems->OnClick_SetEmblemAndTitle();
    }
}

Routine Tutorial_Manager::WaitForEmblem() {
    for (;;) {
        // The window is looked up anew on each check, since it may not exist yet when the wait
        // begins.
        if (const auto* emblems = UIManager::FindUI<EmbleUI>(); emblems && emblems->CheckEmblem())
            break;
        co_await Seconds(kCheckInterval);
    }
    ShowPanel(kEmblemGuide, false);
    // The title stage reads the same flag. Cleared only after the refresh, it would make that
    // stage's bubble say that the title has been received.
    AcknowledgeReward();
    Tutorial_NextStageOpen();
}

// Reached from the instructor when the window is already open and from the emblem button when it
// is not; both need the title tab in front.
void Tutorial_Manager::TitleStart() {
    if (auto* emblems = UIManager::FindUI<EmbleUI>())
        emblems->TouchTopMenu(static_cast<int>(EmblemType::Title));
    ShowPanel(kTitleGuide, true);
    StartRoutine(WaitForTitle());
}

void Tutorial_Manager::Tutorial_title_Equip() {
    MyAccount().current_title_define_id = kTutorialTitle;
    if (auto* emblems = UIManager::FindUI<EmbleUI>()) {
        emblems->TouchTitle(kTutorialTitle, true);
        emblems->OnClick_SetEmblemAndTitle();
    }
}

Routine Tutorial_Manager::WaitForTitle() {
    for (;;) {
        if (const auto* emblems = UIManager::FindUI<EmbleUI>(); emblems && emblems->CheckTitle())
            break;
        co_await Seconds(kCheckInterval);
    }
    ShowPanel(kTitleGuide, false);
    ShowPanel(kBackPointer, true);
    AcknowledgeReward();
    // As after the weapon shop, 5 is reported while the local stage stays at 4 until the back
    // button is pressed.
    Tutorial::ServerPacketTutorialNextStage(Stage() + 1);
}

void Tutorial_Manager::Tutorial_IngameInfo() {
    rect().SetProperty("inBattle", true);
    Instructor_Img->SetActive(false);
    // A player at Ingame2 has been through the explanations and gets only the start title; one at
    // Ingame begins with panel 6. The targets get their labels in both cases.
    if (Tutorial::tutorial_Type == Tutorial_Type::Ingame2) {
        BG[0]->SetActive(false);
        BG[1]->SetActive(false);
        ShowPanel(kStartTitle, true);
        StartRoutine(CloseStartTitle());
    } else if (Tutorial::tutorial_Type == Tutorial_Type::Ingame) {
        ChangeBG(true);
        ShowPanel(kFirstBattleInfo, true);
    }
    TargetPosition::MarkTutorialTargets();
}

void Tutorial_Manager::IngameStage(int stage) {
    // The panel after this one must exist too, so 11 is the highest stage accepted: it leads to
    // 12, the last panel.
    if (stage < 0 || stage + 1 >= kPanelCount)
        return;
    if (stage + 1 == kStartTitle) {
        BG[0]->SetActive(false);
        BG[1]->SetActive(false);
    }
    ShowPanel(stage, false);
    ShowPanel(stage + 1, true);
}

void Tutorial_Manager::IngameStageSave() {
    // Moves Ingame (5) on to Ingame2 (6), so the next battle skips the explanations.
    Tutorial::ServerPacketNextStage();
    StartRoutine(CloseStartTitle());
}

Routine Tutorial_Manager::CloseStartTitle() {
    co_await Seconds(kStartTitleSeconds);
    ShowPanel(kStartTitle, false);
    // Switches the object off instead of closing the window, which keeps it ready for the closing
    // panel.
    object().SetActive(false);
    FollowCursor();
}

void Tutorial_Manager::IngameStageEnd() {
    Instructor_Img->SetActive(false);
    ChangeBG(true);
    ShowPanel(kClosingPanel, true);
    // Every death from the third on ends the stage; only the first may move it on, or the reward is skipped.
    if (Tutorial::tutorial_Type < Tutorial_Type::EndTutorial)
        Tutorial::ServerPacketNextStage();
}

void Tutorial_Manager::IngameExit() {
    if (InGameUI* hud = InGameUI::current(); hud && hud->optionUI)
        hud->optionUI->OnClick_Exit();
}

// Only asks. The stage and any running wait stay as they are until Btn_Stop, and Btn_Continue just
// hides the question.
void Tutorial_Manager::StopTheTutorial() {
    Title->SetText(GetLanguageText(kGiveUpTitle, Capitals::Yes));
    text->SetTextId(kGiveUpQuestion.value);
    NoticeUI->SetActive(true);
    NoticeUI->SetAsLastSibling();
    FollowCursor();
}

void Tutorial_Manager::Btn_Continue() {
    NoticeUI->SetActive(false);
    FollowCursor();
}

void Tutorial_Manager::Btn_Stop() {
    // Kept because the next line overwrites the stage, while the choice to leave the battle
    // depends on where the player stood.
    const Tutorial_Type stoodAt = Tutorial::tutorial_Type;
    Tutorial::tutorial_Type = Tutorial_Type::Release;
    Tutorial::ServerPacketTutorialNextStage(static_cast<int>(Tutorial_Type::Release));
    NoticeUI->SetActive(false);
    // Only a map scene has a battle to leave; a give-up in the lobby from stage 5 on stays where it is.
    if (stoodAt > Tutorial_Type::Title && IsMapScene(LoadSceneManager::GetCurSceneType()))
        IngameExit();
    LoadSceneManager::instance().tutorialCheck = false;
    OnClose();
}

} // namespace corvane
