// The clan notices that every scene hands to the clan screen, and the member ID card.

#include "community/clan/lobby_clan_ui.h"
#include "community/profile/popup_user_profile_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/texts/ui_util.h"
#include "lobby/room/lobby_enter_room_ui.h"

namespace corvane {
namespace {

using clan::kClanTitle;

constexpr TextId kClosed{1590};
constexpr TextId kJoined{1591};
constexpr TextId kExpelled{1592};
constexpr TextId kClanClosed{1593};
constexpr TextId kGradeIs{1594};
constexpr TextId kLeft{1595};

enum IdCardNotice : std::size_t { Game, Arms, EtcInfo, MatchTeam, ClanGameInfo, Weapon };

// Gates the message boxes of most notices in Clan_PopUp. The account changes are made before this
// test, so they also take effect in scenes other than the lobby.
bool IsInLobby() {
    return LoadSceneManager::GetCurSceneType() == eSceneType::Lobby;
}

void Tell(const std::string& body) {
    UIManager::OpenTextUI(UIBase::GetLanguageText(kClanTitle), body);
}

// Calls OnOpen again on a screen that is already open, so that it runs against the changed clan
// data. A closed screen is left closed.
void ReopenIfOpen(LobbyClanUI& screen) {
    if (screen.isOpen())
        screen.OnOpen();
}

} // namespace

// Applies a clan notice to the account, then tells the player. What text holds depends on
// popup_enum: it is put in front of the message for joining and closing, and is a grade digit for
// a grade change.
void LobbyClanUI::Clan_PopUp(std::uint16_t popup_enum, const std::string& text, std::uint8_t /*_type*/) {
    LobbyUserData& account = MyAccount();
    switch (popup_enum) {
    case clan::RR_JOIN_NOTICE:
        // Set ahead of the lobby check, because a player who is in another scene when admitted
        // must hold the new grade too.
        account.clan_in_grade = GradeInClan::GRADE_REGULAR;
        if (!IsInLobby())
            return;
        Tell(text + " " + GetLanguageText(kJoined));
        UIManager::CloseUI(eUItype::Popup_SelectClanInfoUI);
        ReopenIfOpen(*this);
        return;
    case clan::RR_QUIT_NOTICE:
        // Clan_Reset also reopens an open clan screen, so this case needs no ReopenIfOpen of its
        // own.
        Clan_Reset();
        if (IsInLobby())
            UIManager::OpenTextUI(kClanTitle, kLeft);
        return;
    case clan::RR_CLOSE_NOTICE:
        Clan_Reset();
        if (IsInLobby())
            Tell(text + " " + GetLanguageText(kClosed));
        return;
    case clan::RR_KICK_NOTICE:
        Clan_Reset();
        if (IsInLobby())
            Tell(" " + GetLanguageText(kExpelled));
        return;
    case clan::RR_CHANGEGRADE_NOTICE:
        // Only these three one-character texts are converted, for example "2" gives '2' - '0' = 2.
        // With other text the grade stays as it was, and the message below names the grade already
        // held.
        if (text == "1" || text == "2" || text == "3")
            account.clan_in_grade = static_cast<GradeInClan>(text.front() - '0');
        if (!IsInLobby())
            return;
        Tell(UIUtil::GetLanguageText(kGradeIs, clan::SetGradeInClan(static_cast<int>(account.clan_in_grade))));
        ReopenIfOpen(*this);
        return;
    // Tells the player in whatever scene is current and leaves the clan data and grade alone,
    // unlike RR_CLOSE_NOTICE.
    case clan::RR_CLANCLOSE_NOTICE: UIManager::OpenTextUI(kClanTitle, kClanClosed); return;
    default: return;
    }
}

// Drops what the client holds about the player's clan, in both the clan record and the account.
// The quit, close and kick notices all go through here.
void LobbyClanUI::Clan_Reset() {
    ClanData& data = MyClan();
    data.clan_name.clear();
    data.clan_master_name.clear();
    data.clan_regdate.clear();
    data.clan_topic.clear();
    data.clan_mark.clear();
    data.clan_member_count = data.clan_total_count = data.clan_win_count = data.clan_lose_count = 0;
    data.clan_clanpoint = data.clan_rank = 0;
    data.clan_rankrising = 0;
    data.clan_limit_grade = data.clan_joinkind = 0;

    LobbyUserData& account = MyAccount();
    account.clan_name.clear();
    account.clan_id.clear();
    account.clan_in_grade = GradeInClan::GRADE_NOCLAN;
    // An open room screen is told separately, under the player's own nick. IfOpen gives null when
    // there is no such screen, and the step is skipped.
    if (auto* room = UIManager::IfOpen<Lobby_EnterRoomUI>())
        room->UserData_ClanChange(account.nick, "");
    // Must stay last: the screen is opened again only after both records have been cleared.
    ReopenIfOpen(*this);
}

// Marks one of the card's notices as arrived and tries to open the card. The flag is used as an
// index without a check, so it must be an IdCardNotice value. Callers store their data in idCard_
// first, since this call may already consume it.
void LobbyClanUI::SetIdCardFlag(std::size_t flag) {
    IDCARD_Notice[flag] = true;
    Permit_Open_IDCARD();
}

// Replaces the whole card part of idCard_, so fields not named here fall back to their defaults.
// The rank is raised to at least 0 before it is narrowed to eight unsigned bits; otherwise -1
// would turn into 255.
void LobbyClanUI::Clan_User_IDCARD_Game_Notice(const ClanIdCardGame& game) {
    // A negative insignia is shown as none, as on every other card.
    idCard_.card = {.byteClass = static_cast<std::uint8_t>(std::max<int>(game.rank, 0)),
                    .byteWinRate = game.winRate,
                    .KillPerDeath = game.fkd,
                    .byteCorrectShotRate = game.correctShotRate,
                    .byteAliveRate = game.aliveRate,
                    .wCountry = game.country,
                    .nTotalAssist = game.assistCount,
                    .fAssistPerRound = game.farRate,
                    .dwTotalHeadShot_Kill = game.headshotKill,
                    .dwTotalFriend_Kill = game.friendKill,
                    .wTotalSuccess_Mission = game.successMission,
                    .nMain_Emblem = std::max(game.mainEmblem, 0),
                    .nMain_Title = std::max(game.mainTitle, 0),
                    .nTotalWin = game.win,
                    .nTotalLose = game.lose,
                    .strUserProfile = game.profileText};
    SetIdCardFlag(Game);
}

void LobbyClanUI::Clan_User_IDCARD_Game_Arms_Notice(const std::vector<std::string>& itemCodes) {
    idCard_.arms = itemCodes;
    SetIdCardFlag(Arms);
}

void LobbyClanUI::Clan_User_IDCARD_EtcInfo_Notice(const std::string& clanName) {
    idCard_.clanName = clanName;
    SetIdCardFlag(EtcInfo);
}

// Stores nothing, but its flag still counts: without it Permit_Open_IDCARD would go on waiting.
void LobbyClanUI::Clan_User_IDCARD_MatchTeam_Notice() {
    SetIdCardFlag(MatchTeam);
}

void LobbyClanUI::Clan_User_IDCARD_ClanGameInfo_Notice(const ClanIdCardTally& allTime) {
    idCard_.clanGames = allTime;
    SetIdCardFlag(ClanGameInfo);
}

void LobbyClanUI::Clan_User_IDCARD_Weapon_Notice() {
    SetIdCardFlag(Weapon);
}

void LobbyClanUI::IDCARD_NOTICE_Init() {
    IDCARD_Notice.fill(false);
}

// Runs after every card notice and returns early until all flags are set. The notices may
// therefore arrive in any order, and whichever comes last opens the popup.
void LobbyClanUI::Permit_Open_IDCARD() {
    if (!std::ranges::all_of(IDCARD_Notice, std::identity{}))
        return;
    // Each card waits for six notices of its own, not for those of the card before it.
    IDCARD_NOTICE_Init();
    // Takes the collected card out and leaves a blank one behind, so values from this player
    // cannot show up on the next card.
    const IdCard card = std::exchange(idCard_, {});
    Popup_UserProfileUI& popup = Popup_UserProfileUI::OpenEmpty();
    // The player's name comes from SelectedUserName, which ClanRecruitOBJ sets when a row is
    // clicked, and not from the stored card.
    popup.Popup_Clan_User_IDCARD_Game_Notice(card.card, SelectedUserName);
    popup.Popup_Clan_User_IDCARD_Game_Arms_Notice(card.arms);
    popup.Popup_Clan_User_IDCARD_EtcInfo_Notice(card.clanName);
    const ClanIdCardTally& games = card.clanGames;
    popup.UserInfoSetting_Clan({.total_win_count = games.win,
                                .total_lose_count = games.lose,
                                .total_headshot_count = games.headshot,
                                .total_win_rate = games.winRate,
                                .total_correct_rate = games.correctRate,
                                .total_fkd = games.fkd,
                                .total_far = games.farRate});
}

} // namespace corvane
