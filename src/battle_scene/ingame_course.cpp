// The course of Ingame's battle: the start, kills, rounds and the end.

#include "battle/character/character.h"
#include "battle/effects/effect.h"
#include "battle/input/input_manager.h"
#include "battle/movement/player_move.h"
#include "battle/pools/pooling_manager.h"
#include "battle/protocol/in_game_send.h"
#include "battle/protocol/network_ingame.h"
#include "battle_scene/ingame.h"
#include "foundation/screens/ui_manager.h"

namespace corvane::inline Tavo {
namespace {

using enum eTEAMFLAG;

constexpr float kResultDelay = 1;

std::string_view BriefingTopic(eMISSIONMODE mission) {
    switch (mission) {
    case eMISSIONMODE::BLASTING: return "destroy";
    case eMISSIONMODE::ESCAPE: return "escape";
    case eMISSIONMODE::PLUNDER: return "takeback";
    default: return {};
    }
}

void AllowPlay() {
    InputBlock::All = false;
    InGameSend::ReadyToSend = true;
}

} // namespace

void Ingame::GameStart() {
    AllowPlay();
    UIManager::CloseUI(eUItype::NoticeUI);
    PlayBriefing();
    if (!IsOfflineMode(CurrentGameMode))
        return;
    // TODO(hud): WeaponInfoUI::AppearChangeBtn(true).
    // TODO(tutorial): in the tutorial InitMiniScore(mode, 3, 0), then Tutorial_Manager's Tutorial_IngameInfo; show it.
}

void Ingame::PlayBriefing() {
    const Character* me = Network_Ingame::MyCharacter;
    const std::string_view topic = me ? BriefingTopic(me->GetMISSIONMODE()) : "";
    if (topic.empty() || me->GetTeamFlag() == INDIVIDUAL)
        return;
    const std::string sound = fmt::format("{}_{}_brief", topic, me->GetTeamFlag() == BLUETEAM ? "blue" : "red");
    Effect::Create("Sound2D", sound, nullptr, 0, Effect::SoundType::Radio);
}

void Ingame::StartTimer(float) {
    // TODO(hud): MiniScoreUI::StartTimeUI(seconds).
}

void Ingame::KillAndDeadUserUpdate(std::uint16_t killerId, std::uint16_t victimId, const std::string&, int killCount) {
    Character* killer = FindUserByID(killerId);
    Character* victim = FindUserByID(victimId);
    if (!killer || !victim)
        return;
    const bool isEnemyKill = killer != victim && (isIndividualMode || killer->GetTeamFlag() != victim->GetTeamFlag());
    if (isEnemyKill && isIndividualMode)
        killer->IncreaseKillCount();
    else if (isEnemyKill)
        killer->PlayData.KillCount = killCount;
    victim->IncreaseDeadCount();

    // TODO(hud): KillLogUI::SetKillLogData(killer, victim, weapon); ScoreUI::RefreshScoreData, UpdateDeadUser(victim,
    // true); for the player's kill of another SetKillMarkUI(false); for his death AppearChangeBtn and SetDeathLogData.
    if (isEnemyKill && IsKillPointMode(CurrentGameMode))
        CheckDeathMatchGameEndAndSendEndToServer(killer->GetTeamFlag());
}

// The server alone ends a game, whatever the score.
void Ingame::CheckDeathMatchGameEndAndSendEndToServer(eTEAMFLAG killerTeam) {
    TeamPlayInfo[killerTeam] += kPointsPerKill;
    ShowTeamPoints();
}

void Ingame::RefreshWinTeamInfo(int blue, int red) {
    // Bounded, so that adding to them cannot overflow.
    constexpr int kMostPoints = 1'000'000;
    blue = std::clamp(blue, 0, kMostPoints);
    red = std::clamp(red, 0, kMostPoints);
    if (!TeamPlayInfo.empty())
        TeamPlayInfo = {{REDTEAM, red}, {BLUETEAM, blue}};
    CurrentRound = blue + red + 1;
    ShowTeamPoints();
}

void Ingame::ShowTeamPoints() {
    // TODO(hud): unless TeamPlayInfo is empty, MiniTeamScoreUI::ScoreUp(TeamPlayInfo).
}

void Ingame::RoundEnd(eTEAMFLAG winTeam) {
    // TODO(hud): show the score board; InGameUI::SetRoundWin(true, winTeam); MiniScoreUI::StopTimeUI().
    if (TeamPlayInfo.contains(winTeam)) {
        ++TeamPlayInfo[winTeam];
        for (Character* winner : TeamInfo[winTeam])
            ++winner->PlayData.RoundWin;
        for (Character* loser : TeamInfo[OpponentOf(winTeam)])
            ++loser->PlayData.RoundLose;
    }
    ShowTeamPoints();
    // TODO(missions): MissionManager::MissionRoundEnd().
    InGameObject::DeathBlock = true;
    IngameEffect::EffectOff("Smoke");
    HaltPlay();
}

void Ingame::RoundStart() {
    ++CurrentRound;
    // TODO(hud): hide the score board; InGameUI::SetRoundWin(false, INDIVIDUAL); InGameChattingSetting(false).
    // TODO(missions): MissionManager::MissionRoundStart(), with the player's m_controller disabled meanwhile.
    InGameObject::DeathBlock = false;
    AllowPlay();
    for (Effect* effect : PoolingManager::Effect.GetList<Effect>())
        effect->Remove();
}

void Ingame::GameStop() {
    if (std::exchange(hasStopped_, true))
        return;
    // TODO(hud): MiniScoreUI::StopTimeUI(); with an own character, SetReward().
    HaltPlay();
    StartRoutine(OpenResult());
}

void Ingame::HaltPlay() {
    InGameSend::ReadyToSend = false;
    InputBlock::All = true;
    for (Character* character : PoolingManager::Character.GetList<Character>())
        character->Move->Init();
}

Routine Ingame::OpenResult() {
    co_await Seconds(kResultDelay);
    // TODO(hud): open ResultUI and Init(CurrentGameMode, TeamInfo, TeamPlayInfo).
}

} // namespace corvane::inline Tavo
