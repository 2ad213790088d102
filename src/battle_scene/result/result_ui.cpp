/*
 * Shows the end of a battle and takes the player back to the lobby. Init stores the mode, the
 * roster and the points, derives the result from them and fills the screen: title, score table,
 * place icons, own line and rewards. The players' order comes from StandingsOf throughout, so
 * table, icons and own place agree. OnClick_Exit leaves the battle server, reports to the game
 * server and loads the lobby.
 */
#include "battle_scene/result/result_ui.h"

#include "battle/character/character.h"
#include "battle/protocol/in_game_send.h"
#include "battle/protocol/network_ingame.h"
#include "battle_scene/hud/hud_style.h"
#include "battle_scene/hud/in_game_ui.h"
#include "battle_scene/hud/score_table.h"
#include "battle_scene/hud/score_ui.h"
#include "battle_scene/room_members.h"
#include "engine/ui/widgets.h"
#include "foundation/helpers/util.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/windows/option_ui.h"
#include "network/send.h"

namespace corvane::inline Tavo {
namespace {

using enum eTEAMFLAG;

// These labels must match the shares that RewardFor adds: 100% and 30% of the same base, hence
// 130% together.
std::string_view PointBonusLabel(const StatusCharacter& items) {
    if (items.IsDoubleUp)
        return items.IsPointUp ? "(+130%)" : "(+30%)";
    return items.IsPointUp ? "(+100%)" : "";
}

} // namespace

REGISTER_COMPONENT(ResultUI);

eResultType ResultFor(eTEAMFLAG own, TeamOutcome blue, TeamOutcome red) {
    // Equal points are a draw only while both teams have players. At 5 to 5 with red empty, blue
    // wins.
    if (!blue.isEmpty && !red.isEmpty && blue.points == red.points)
        return eResultType::Draw;
    const bool hasBlueWon = !blue.isEmpty && (red.isEmpty || blue.points > red.points);
    // A player of neither team gets Lose, since his flag matches no winner.
    return own == (hasBlueWon ? BLUETEAM : REDTEAM) ? eResultType::Win : eResultType::Lose;
}

void ResultUI::OnCreate() {
    UIBase::OnCreate();
    Bind(titleObj, "titleObj");
    Bind(table_, "scoreTable");
    Bind(rankIcon, "rankIcon");
    Bind(uiPoint, "uiPoint");
    Bind(uiSP, "uiSP");
    Bind(uiCash, "uiCash");
    Bind(ownPlace, "ownPlace");
    Bind(ownName, "ownName");
    Bind(ownKills, "ownKills");
    Bind(ownDeaths, "ownDeaths");
    BindClick("exitButton", &ResultUI::OnClick_Exit);
}

void ResultUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    Util::HideMouse(false);
    // In the lobby the screen closes itself at once. In a battle it clears away what may still lie
    // over the HUD: the scope, the score window and the exit popup.
    if (LoadSceneManager::GetCurSceneType() == eSceneType::Lobby) {
        OnClose();
    } else if (InGameUI* hud = InGameUI::current()) {
        hud->SetAssaultScope(false);
        hud->scoreUI->OnClick_Close();
        hud->optionUI->CloseExitPopup();
    }
}

void ResultUI::Init(EGameModeType mode, const TeamRoster& teams, const TeamPoints& points) {
    curGameMode = mode;
    playerInfo = teams;
    teamInfo = points;
    // Reset first, so that a mode without a winning team shows the title for None and not the
    // result of an earlier battle.
    curResultType = eResultType::None;
    if (HasWinningTeam(mode))
        SetWinner();
    // Needs the mode and the roster stored above, as does Show, which also needs the result.
    SetRankIcon();
    Show();
}

void ResultUI::SetWinner() {
    const auto outcomeOf = [this](eTEAMFLAG team) {
        // A team without an entry counts as 0 points. Whether it is empty is judged by its players
        // and not by its points.
        return TeamOutcome{teamInfo.contains(team) ? teamInfo.at(team) : 0, StandingsOf(playerInfo, team).empty()};
    };
    const Character* me = Network_Ingame::MyCharacter;
    // Without an own character the side is INDIVIDUAL, which ResultFor does not count as a winner.
    curResultType = ResultFor(me ? me->GetTeamFlag() : INDIVIDUAL, outcomeOf(BLUETEAM), outcomeOf(REDTEAM));
}

void ResultUI::SetRankIcon() {
    const bool isLone = curGameMode == EGameModeType::MODETYPE_SINGLE;
    const std::size_t first = StandingsOf(playerInfo, isLone ? INDIVIDUAL : BLUETEAM).size();
    const std::size_t second = StandingsOf(playerInfo, REDTEAM).size();
    for (std::size_t place = 0; place < kHonouredPlaces; ++place) {
        // Icons 0 to 2 belong to the single list or to blue, 3 to 5 to red. With 2 blue and 4 red
        // players, icons 0, 1, 3, 4 and 5 are lit.
        rankIcon[place]->SetActive(place < first);
        rankIcon[kHonouredPlaces + place]->SetActive(place < second);
    }
}

void ResultUI::Show() {
    RefreshScoreData();
    // titleObj must keep the order of eResultType, whose value is the index: Draw is 3 and picks
    // the fourth title.
    ShowOnly(titleObj, static_cast<int>(curResultType));
    if (const Character* me = Network_Ingame::MyCharacter) {
        ShowOwnLine(*me);
        ShowRewards(*me);
    }
}

void ResultUI::ShowOwnLine(const Character& player) {
    // The same cases in which RefreshScoreData fills the table. In any other mode the table is
    // cleared and the own place stays blank.
    const bool hasRows = curGameMode == EGameModeType::MODETYPE_SINGLE || HasWinningTeam(curGameMode);
    const Standings side = hasRows ? StandingsOf(playerInfo, player.GetTeamFlag()) : Standings{};
    // Looks for this very character object, not for an equal name. Found at position 0 it is shown
    // as place 1; if it is not in the list, the place is left empty.
    const auto found = std::ranges::find(side, &player);
    ownPlace->SetText(found == side.end() ? "" : std::to_string(found - side.begin() + 1));
    ownName->SetText(player.Nickname);
    ownKills->SetText(std::to_string(player.PlayData.KillCount));
    ownDeaths->SetText(std::to_string(player.PlayData.DeadCount));
}

// Lone players fill one list, teams two. Other modes clear the table, so that no rows of an
// earlier battle remain.
void ResultUI::RefreshScoreData() {
    if (curGameMode == EGameModeType::MODETYPE_SINGLE)
        table_->ShowIndividuals(StandingsOf(playerInfo, INDIVIDUAL), true);
    else if (HasWinningTeam(curGameMode))
        table_->ShowTeams(StandingsOf(playerInfo, BLUETEAM), StandingsOf(playerInfo, REDTEAM), true);
    else
        table_->Clear();
}

void ResultUI::ShowRewards(const Character& player) {
    const GamePlayData& tally = player.PlayData;
    const StatusCharacter& items = player.Status.Current;
    // Hides the whole cash entry, not just its number, when the player won no cash.
    uiCash->object().parent()->SetActive(tally.RewardCash > 0);
    uiCash->SetText(std::to_string(tally.RewardCash));
    // The label follows the number directly: 211 points with both items read 211(+130%).
    uiPoint->SetText(fmt::format("{}{}", tally.RewardPoint, PointBonusLabel(items)));
    uiSP->SetText(fmt::format("{}{}", tally.RewardSP, items.IsDoubleUp ? "(+100%)" : ""));
}

// The reports go out before the lobby is loaded, and they use the own character and the team
// points that this screen still holds.
void ResultUI::OnClick_Exit() {
    Network_Ingame::DisconnectDedicate();
    if (const QV_GAMEROOM_USERINFO* own = FindRoomMember(MyAccount().nick))
        StatusChange(own->captain ? StatusType::Ready : StatusType::None);
    const Character* me = Network_Ingame::MyCharacter;
    InGameSend::SUPPLYBOX_KEYREQ(me);
    InGameSend::SAVEEquipResultToGameServer();
    InGameSend::SAVEGameResultToGameServer(me, teamInfo);
    InGameSend::SAVEClanUserSaveGamePointToGameServer(me);
    LoadSceneManager::LoadScene(eSceneType::Lobby);
}

void ResultUI::StatusChange(StatusType status) {
    // The status is the third of four bytes, and the others are sent as 0.
    SendToGameServer(QV_GAMEREADY_REQ, U8(0), U8(0), U8(status), U8(0));
}

} // namespace corvane::inline Tavo
