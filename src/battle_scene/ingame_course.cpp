// The course of Ingame's battle: the start, kills, rounds and the end.

#include "battle/character/character.h"
#include "battle/effects/effect.h"
#include "battle/input/input_manager.h"
#include "battle/movement/player_move.h"
#include "battle/pools/pooling_manager.h"
#include "battle/protocol/in_game_send.h"
#include "battle/protocol/network_ingame.h"
#include "battle_scene/hud/in_game_ui.h"
#include "battle_scene/hud/kill_log_ui.h"
#include "battle_scene/hud/mini_score_ui.h"
#include "battle_scene/hud/score_ui.h"
#include "battle_scene/hud/weapon_info_ui.h"
#include "battle_scene/ingame.h"
#include "battle_scene/missions/mission_manager.h"
#include "battle_scene/result/battle_reward.h"
#include "battle_scene/result/result_ui.h"
#include "battle_scene/tutorial/tutorial.h"
#include "battle_scene/tutorial/tutorial_manager.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"

namespace corvane::inline Tavo {
namespace {

using enum eTEAMFLAG;

// Seconds that OpenResult waits between the stop of the battle and the result window.
constexpr float kResultDelay = 1;
/// The tutorial's battle is won with three targets and has no clock.
constexpr int kTutorialTargets = 3;

// Gives the middle part of the briefing's sound name; a mission without a briefing yields an empty
// view, which PlayBriefing takes as a sign to stay silent.
std::string_view BriefingTopic(eMISSIONMODE mission) {
    switch (mission) {
    case eMISSIONMODE::BLASTING: return "destroy";
    case eMISSIONMODE::ESCAPE: return "escape";
    case eMISSIONMODE::PLUNDER: return "takeback";
    default: return {};
    }
}

// Reverses the two flags that HaltPlay sets. GameStart and RoundStart both go through here, so
// input and sending come back together.
void AllowPlay() {
    InputBlock::All = false;
    InGameSend::ReadyToSend = true;
}

} // namespace

// Online battles are done after the briefing. The offline modes go on to offer the weapon change
// button at once, and the tutorial also sets up its score and guide.
void Ingame::GameStart() {
    AllowPlay();
    UIManager::CloseUI(eUItype::NoticeUI);
    PlayBriefing();
    if (!IsOfflineMode(CurrentGameMode))
        return;
    ingameUI->weaponInfoUI->AppearChangeBtn(true);
    if (!Tutorial::IsTutorial() || CurrentGameMode != EGameModeType::MODETYPE_TUTORIAL)
        return;
    ingameUI->miniScoreUI->InitMiniScore(CurrentGameMode, kTutorialTargets, 0);
    if (auto* guide = Tutorial_Manager::ShowInBattle())
        guide->Tutorial_IngameInfo();
}

// Builds the sound name from mission and team: a blue player in BLASTING hears
// "destroy_blue_brief", a red one "destroy_red_brief".
void Ingame::PlayBriefing() {
    const Character* me = Network_Ingame::MyCharacter;
    const std::string_view topic = me ? BriefingTopic(me->GetMISSIONMODE()) : "";
    // Without an own character the topic is empty, so the first test returns before the second one
    // reads me.
    if (topic.empty() || me->GetTeamFlag() == INDIVIDUAL)
        return;
    const std::string sound = fmt::format("{}_{}_brief", topic, me->GetTeamFlag() == BLUETEAM ? "blue" : "red");
    Effect::Create("Sound2D", sound, nullptr, 0, Effect::SoundType::Radio);
}

void Ingame::StartTimer(float seconds) {
    ingameUI->miniScoreUI->StartTimeUI(seconds);
}

// Books one kill from the server's event. If either id is unknown the whole event is dropped, so
// neither a death nor a log line appears for it.
void Ingame::KillAndDeadUserUpdate(std::uint16_t killerId, std::uint16_t victimId, const std::string& weapon,
                                   int killCount) {
    Character* killer = FindUserByID(killerId);
    Character* victim = FindUserByID(victimId);
    if (!killer || !victim)
        return;
    // Suicides and, in team modes, kills of a teammate are no enemy kills: if red shoots red, the
    // victim's deaths go up by one while the killer's count and the team's points stay.
    const bool isEnemyKill = killer != victim && (isIndividualMode || killer->GetTeamFlag() != victim->GetTeamFlag());
    // Individual modes count up here by one, while team modes take over the total that came with
    // the event.
    if (isEnemyKill && isIndividualMode)
        killer->IncreaseKillCount();
    else if (isEnemyKill)
        killer->PlayData.KillCount = killCount;
    victim->IncreaseDeadCount();

    // The counts above must be settled first, because ShowKill refreshes the score board from
    // them.
    ShowKill(*killer, *victim, weapon);
    if (isEnemyKill && IsKillPointMode(CurrentGameMode))
        CheckDeathMatchGameEndAndSendEndToServer(killer->GetTeamFlag());
}

void Ingame::ShowKill(const Character& killer, const Character& victim, std::string_view weapon) {
    ingameUI->killLogUI->SetKillLogData(killer, victim, weapon);
    ingameUI->scoreUI->RefreshScoreData();
    ingameUI->scoreUI->UpdateDeadUser(victim, true);
    // The victim is tested first, so a player who kills himself gets the death log and not the
    // kill mark.
    if (victim.IsMine) {
        ingameUI->weaponInfoUI->AppearChangeBtn(true);
        ingameUI->killLogUI->SetDeathLogData(killer, weapon);
    } else if (killer.IsMine) {
        ingameUI->SetKillMarkUI(false);
    }
}

// The server alone ends a game, whatever the score.
void Ingame::CheckDeathMatchGameEndAndSendEndToServer(eTEAMFLAG killerTeam) {
    TeamPlayInfo[killerTeam] += kPointsPerKill;
    ShowTeamPoints();
}

// Replaces the local score with the given totals instead of adding to it, so a repeated call does
// no harm.
void Ingame::RefreshWinTeamInfo(int blue, int red) {
    // Bounded, so that adding to them cannot overflow.
    constexpr int kMostPoints = 1'000'000;
    blue = std::clamp(blue, 0, kMostPoints);
    red = std::clamp(red, 0, kMostPoints);
    // An empty map means that there is no team score; it stays empty, and ShowTeamPoints then
    // draws nothing.
    if (!TeamPlayInfo.empty())
        TeamPlayInfo = {{REDTEAM, red}, {BLUETEAM, blue}};
    // The finished rounds plus the running one: blue 2 and red 1 make this round 4.
    CurrentRound = blue + red + 1;
    ShowTeamPoints();
}

void Ingame::ShowTeamPoints() {
    if (!TeamPlayInfo.empty())
        ingameUI->miniScoreUI->TeamUI->ScoreUp(TeamPlayInfo);
}

// Closes a round: it shows the winner, stops the clock, books the result and freezes play until
// RoundStart undoes the freeze.
void Ingame::RoundEnd(eTEAMFLAG winTeam) {
    ingameUI->scoreUI->object().SetActive(true);
    ingameUI->SetRoundWin(true, winTeam);
    ingameUI->miniScoreUI->StopTimeUI();
    // A result without a winning team has no entry here and earns nobody anything. The test has to
    // come before the index operator, which would add the missing team to the score.
    if (TeamPlayInfo.contains(winTeam)) {
        ++TeamPlayInfo[winTeam];
        for (Character* winner : TeamInfo[winTeam])
            ++winner->PlayData.RoundWin;
        for (Character* loser : TeamInfo[OpponentOf(winTeam)])
            ++loser->PlayData.RoundLose;
    }
    ShowTeamPoints();
    MissionManager::Instance().MissionRoundEnd();
    InGameObject::DeathBlock = true;
    IngameEffect::EffectOff("Smoke");
    HaltPlay();
}

// Takes back what RoundEnd set up: the open score board, the win banner, the death block and the
// halted play.
void Ingame::RoundStart() {
    ++CurrentRound;
    ingameUI->scoreUI->OnClick_Close();
    ingameUI->SetRoundWin(false, INDIVIDUAL);
    ingameUI->InGameChattingSetting(false);
    MissionManager::Instance().MissionRoundStart();
    InGameObject::DeathBlock = false;
    AllowPlay();
    // Effects of the last round would otherwise remain in the new one.
    for (Effect* effect : PoolingManager::Effect.GetList<Effect>())
        effect->Remove();
}

// Ends the battle for this client. The rewards are worked out before the result window is
// scheduled, so PlayData is complete when it opens.
void Ingame::GameStop() {
    // A second stop must not pass, as it would credit the SP again and open another result window.
    if (std::exchange(hasStopped_, true))
        return;
    ingameUI->miniScoreUI->StopTimeUI();
    SetReward();
    HaltPlay();
    StartRoutine(OpenResult());
}

void Ingame::HaltPlay() {
    InGameSend::ReadyToSend = false;
    InputBlock::All = true;
    // Blocking the input reaches the local player alone; the other characters are halted through
    // their own Move.
    for (Character* character : PoolingManager::Character.GetList<Character>())
        character->Move->Init();
}

void Ingame::SetReward() {
    Character* me = Network_Ingame::MyCharacter;
    if (!me)
        return;
    // The time left is read here, after GameStop has stopped the clock.
    FinishedBattle battle{
        .mode = CurrentGameMode, .round = CurrentRound, .secondsLeft = ingameUI->miniScoreUI->RemainTime};
    // Counts those still listed at the end, since RemoveExitPlayer takes leavers out: 4 red and 3
    // blue give 7. Both the reward and the cash draw depend on this number.
    for (const auto& [team, characters] : TeamInfo)
        battle.players += static_cast<int>(characters.size());

    const BattleReward reward = RewardFor(me->PlayData, me->Status.Current, battle);
    me->PlayData.RewardPoint = reward.points;
    me->PlayData.RewardSP = reward.sp;
    if (DrawCashReward(battle.players))
        me->PlayData.RewardCash = BattleResultMessage::kCashReward;
    // SP is added to the account at once, whereas points and cash are merely noted in PlayData.
    MyAccount().salary += reward.sp;
}

Routine Ingame::OpenResult() {
    co_await Seconds(kResultDelay);
    if (auto* result = UIManager::OpenUI<ResultUI>())
        result->Init(CurrentGameMode, TeamInfo, TeamPlayInfo);
}

} // namespace corvane::inline Tavo
