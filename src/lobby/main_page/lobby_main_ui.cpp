/*
 * Fills the lobby's home page from the account record and runs the steps due whenever the page
 * opens. OnCreate binds the widgets and buttons; OnOpen then redraws from MyAccount(), sends the
 * opening requests, shows the character and lets ReturnFromBattle decide whether the event page is
 * asked for. The top bar has to be open before those steps, because the attendance check and the
 * way back into the room both go through it. LateUpdate hides the page's content while another
 * screen is open.
 */
#include "lobby/main_page/lobby_main_ui.h"

#include "battle_scene/tutorial/tutorial.h"
#include "engine/core/world.h"
#include "engine/ui/widgets.h"
#include "events/event_page/lobby_event_page_ui.h"
#include "foundation/helpers/util.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "items/emblems/emble_ui.h"
#include "lobby/main_page/experience_ui.h"
#include "lobby/main_page/raw_image_control.h"
#include "lobby/rank_name.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/bridges/java_plugin.h"
#include "network/send.h"
#include "network/title/core.h"

namespace corvane {
namespace {

constexpr TextId kClanServer{1500};
constexpr TextId kServer{1879};
constexpr TextId kChannel{1916};
constexpr std::string_view kPlainColorCode = "0";
constexpr float kPeakFill = 0.2f;

/// An emblem or title that the account does not own leaves the picture as it is.
template <class Badge>
void ShowBadge(Image& picture, int id, const std::vector<Badge>& owned, std::string_view set) {
    // Id 0 passes without a look into the owned list, so it does replace the picture.
    if (id == 0 || std::ranges::count(owned, id, &Badge::define_id) > 0)
        picture.SetSprite(UIBase::GetImage(id, set));
}

void CloseLoadingScreen() {
    UIManager::CloseUI(eUItype::LoadingUI);
}

} // namespace

REGISTER_COMPONENT(Lobby_MainUI);

void Lobby_MainUI::Created() {
    // The first page stays the current one until it is doomed, so a page being torn down gives way
    // to its successor, while a second live one does not take over.
    if (!Instance || Instance->object().isDoomed())
        Instance = this;
}

void Lobby_MainUI::OnCreate() {
    UIBase::OnCreate();
    Bind(home_, "home");
    Bind(Rank, "Rank");
    Bind(Peak, "Peak");
    Bind(Emblem, "Emblem");
    Bind(Title, "Title");
    Bind(PlayerName, "PlayerName");
    Bind(rankName, "rankName");
    Bind(ExpUI, "ExpUI");
    Bind(ChannelText, "ChannelText");
    Bind(ServerText, "ServerText");
    Bind(characterNameText, "characterNameText");
    dragControl_ = GetComponent<RawImageControl>();
    // Searched among hidden objects too, because ViewCharacter switches this light off for an
    // account with a negative fg_usn.
    characterLightObj = World::Find("CharacterLight", Hidden::Include);
    Peak->SetFillAmount(kPeakFill);

    BindClick("makeRoomButton", &Lobby_MainUI::OnClick_MakeRoom);
    BindClick("emblemButton", &Lobby_MainUI::OnClick_Emblem);
    BindClick("emblemPicture", &Lobby_MainUI::OnClick_ProfileEmblem, true);
    BindClick("titlePicture", &Lobby_MainUI::OnClick_ProfileEmblem, false);
    BindClick("myProfileButton", &Lobby_MainUI::OnClick_MyProfileOn);
    BindClick("myInfoButton", &Lobby_MainUI::OnClick_MyInfo);
    BindClick("quitButton", &Lobby_MainUI::OnClick_Quit);
}

void Lobby_MainUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    if (auto* topBar = UIManager::EnsureOpen<LobbyTopUI>())
        topBar->lobbyUI = this;
    // Comes after the top bar, so that opening the bar cannot leave it in front of the loading
    // screen.
    if (UIBase* loadingScreen = UIManager::FindUI(eUItype::LoadingUI))
        loadingScreen->object().SetAsLastSibling();
    // Back in the lobby the tutorial's battle is over, whether or not it left a room, and invitations count again.
    LoadSceneManager::instance().tutorialCheck = false;

    NickNameChenage();
    NickNameColorChange();
    ExpUI->Init();
    UserInfoSetting();
    ShowLocation();
    SendGreetings();
    ViewCharacter(false);
    if (UIBase* guide = Tutorial::IsTutorial() ? UIManager::GetUI(eUItype::Tutorial_Manager) : nullptr)
        guide->OnOpen();
    RunSilentChecks();
    WeaponDurationCheck();
    if (!ReturnFromBattle())
        EventPagePopup();
    // Made in the frames while the player looks at the lobby, so that the button opens it without a hitch.
    UIManager::PrepareUI(eUItype::Popup_CreateRoomUI);
    // Any page may have something to say, a shop tab without its offers as soon as it opens; the message box is kept
    // once made, so only its first showing would be slow.
    UIManager::PrepareUI(eUItype::TextUI);
}

void Lobby_MainUI::SendGreetings() {
    GameServer_UserListChannel_Req();
    FriendList_Req();
    ClanInfo_Req();
    ClanMemberList_Req();
    GameServer_EmblemState_Req();
    SendToGameServer(QV_PLATFORM_DEVICENUMBER_REQ, JavaPlugin::GetUniqueIdntifier());
    // Reading and clearing the flag in one step sends this once for each time the flag is set, not
    // at every opening.
    if (std::exchange(MyAccount().login_client_loading, false))
        EndClientLoading_Req();
}

// The flags are not cleared here, so each opening asks again for as long as they are set.
void Lobby_MainUI::RunSilentChecks() {
    if (auto* topBar = UIManager::IfOpen<LobbyTopUI>(); topBar && attendanceStartCheck)
        topBar->OnClick_Event(true);
    if (lobbyMissionCheck)
        UIManager::GetUI<Lobby_EventPageUI>()->OnClick_Get_DailyMission_Info();
}

// A true result makes OnOpen skip the event page. The room of a quick match is left instead of
// entered again, so that case returns false.
bool Lobby_MainUI::ReturnFromBattle() {
    GameRoomData& room = MyRoom();
    const bool hasRoom = room.room_id != 0;
    if (hasRoom && room.isquick_match) {
        EndClientLoading_Req();
        LeaveRoom_Req();
        room.isquick_match = false;
        CloseLoadingScreen();
        return false;
    }
    // In a room the tutorial decides, outside one the missing success flag. Room 7 outside the
    // tutorial therefore takes the other branch, on to the waiting room, and this method leaves
    // the loading screen up; with no room after a successfully played game, neither branch does
    // anything.
    if (hasRoom ? Tutorial::IsTutorial() : !room.success_played_game) {
        CloseLoadingScreen();
        UIManager::CloseWaiting();
    } else if (auto* topBar = UIManager::IfOpen<LobbyTopUI>(); topBar && hasRoom) {
        topBar->OnClick_GotoWaitingRoom();
    }
    return hasRoom;
}

// The page stays open under every other, and some of those let the 3D view show through.
void Lobby_MainUI::LateUpdate() {
    // Only home_ is switched, so the page itself stays active and this check can bring the content
    // back once the other screens have closed.
    home_->SetActive(std::ranges::none_of(UIManager::instance().nowUI, [](eUItype screen) {
        return screen != eUItype::Lobby_MainUI && UIManager::IsOpen(screen);
    }));
}

void Lobby_MainUI::OnLanguageChanged() {
    rankName->SetText(RankName(MyAccount().rank));
    ShowLocation();
}

void Lobby_MainUI::UserInfoSetting() {
    const LobbyUserData& account = MyAccount();
    Rank->SetSprite(GetImage(account.rank, kRankImage, kLargeRank));
    rankName->SetText(RankName(account.rank));
    ShowBadge(*Emblem, account.current_emblem_define_id, account.qv_emblem, kEmblemImage);
    ShowBadge(*Title, account.current_title_define_id, account.qv_title, kTitleImage);
}

void Lobby_MainUI::NickNameChenage() {
    PlayerName->SetText(MyAccount().nick);
}

void Lobby_MainUI::NickNameColorChange() {
    const std::string& code = MyAccount().color_codename;
    // An account without a colour code takes the row of code 0.
    PlayerName->SetColor(returnColor(
        CSVManager::GetStringItem(CSVList::Colors, "Code", code.empty() ? kPlainColorCode : code, "ColorValue")));
}

void Lobby_MainUI::ShowLocation() {
    const LobbyUserData& account = MyAccount();
    ChannelText->SetText(account.my_channel_type == CHANNEL_TYPE::CT_CLAN_CHANNEL
                             ? Util::ChangeClanChannelText(account.my_channel, true)
                             : GetLanguageText(kChannel) + "." + std::to_string(account.my_channel));
    // my_server counts from zero, so server 0 is shown as ".1", while the channel number above is
    // shown as stored.
    ServerText->SetText(Util::IsClanGameServerType()
                            ? GetLanguageText(kClanServer, Capitals::Yes)
                            : GetLanguageText(kServer) + "." + std::to_string(account.my_server + 1));
}

void Lobby_MainUI::ToDayAttendanceMessage() {
    if (auto* topBar = UIManager::IfOpen<LobbyTopUI>())
        topBar->attendanceNoticeObj->SetActive(true);
}

void Lobby_MainUI::OnClick_MakeRoom() {
    UIManager::OpenUI(eUItype::Popup_CreateRoomUI);
}

void Lobby_MainUI::OnClick_Emblem() {
    if (auto* topBar = UIManager::IfOpen<LobbyTopUI>())
        topBar->OnClick_Emblem();
}

void Lobby_MainUI::OnClick_ProfileEmblem(bool isEmblem) {
    // The screen has to be open before its title tab can be chosen; if it did not open, the tab is
    // left alone.
    OnClick_Emblem();
    if (auto* screen = UIManager::IfOpen<EmbleUI>(); screen && !isEmblem)
        screen->TouchTopMenu(static_cast<int>(EmblemType::Title));
}

void Lobby_MainUI::OnClick_MyInfo() {
    UIManager::OpenUI(eUItype::Lobby_PlayerInfoUI);
}

void Lobby_MainUI::OnClick_Quit() {
    Core::QuitGame();
}

void Lobby_MainUI::KickedRoomOut() {
    StartRoutine(DelayKickMessage());
}

// Waits for the next frame, so the popup does not open within the call that reported the kick.
Routine Lobby_MainUI::DelayKickMessage() {
    co_await NextFrame();
    UIManager::OpenUI(eUItype::Popup_ForcedExitMessageUI);
}

} // namespace corvane
