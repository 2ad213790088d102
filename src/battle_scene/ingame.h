#pragma once

#include "battle/teams.h"
#include "foundation/scenes/scene_base.h"

namespace corvane {
struct QV_GAMEROOM_USERINFO;
}

namespace corvane::inline Tavo {

class InGameUI;

/// Carries one battle from the full loading bar to the result window: it places the room's members, connects to the
/// battle server, and follows the start, the rounds, the kills, the late joiners and the end.
class Ingame final : public SceneBase {
public:
    using SpawnPoints = std::vector<Ref<Object>>;

    /// Empty outside a battle.
    static inline Ref<Ingame> Instance;

    /// In training and the tutorial no battle server answers: hits carry damage, and the client reports the kills.
    static bool IsOffline();

    static Character* FindUserByID(std::uint16_t id);

    /// Takes a late joiner off the list of those that wait for a round, and tells whether it was there.
    bool FindIntrusionUserInWaitList(std::uint16_t id);
    void CreateIntrusionPlayer(std::uint16_t id);

    // The handlers of InGameReceive's events.
    void DedicateServerConnectComplete(std::uint16_t id);
    void GameStart();
    void StartTimer(float seconds);
    void KillAndDeadUserUpdate(std::uint16_t killerId, std::uint16_t victimId, const std::string& weapon,
                               int killCount);
    void RoundEnd(eTEAMFLAG winTeam);
    void RoundStart();
    void GameStop();
    void CaptainChange(std::uint16_t id);
    void RemoveExitPlayer(Character& character);
    void InitializeIntrusionPlayer(std::uint16_t id);
    void IntrusionWait();
    void RefreshWinTeamInfo(int blue, int red);
    void RefreshKillInfo();
    void MissionObjectInstallComplete(std::uint16_t id, int site);
    void MissionObjectDismantlingComplete(std::uint16_t id);
    void MissionObjectExplosion();
    void EscapeMissionResult(bool result);
    void PlunderMissionResult(bool result);
    void PluderMissionRun(bool run, std::uint16_t id, Vec3 position);

    /// A team's points go by half the room slot, the individual ones by the slot itself.
    SpawnPoints RedTeamSpawnPosition;
    SpawnPoints BlueTeamSpawnPosition;
    SpawnPoints IndividualSpawnPosition;

    EGameModeType CurrentGameMode = EGameModeType::MODETYPE_SINGLE;
    bool isIndividualMode = true;
    bool IsCaptain = false;
    TeamRoster TeamInfo;
    TeamPoints TeamPlayInfo;
    int CountForVictory = 0;
    int CurrentRound = 1;
    /// The battle server has confirmed the enter request.
    bool IsConnectedDedicate = false;

private:
    /// Owns the handlers of InGameReceive's events, which end with it.
    struct Subscription : Referable {};

    void Started() override;
    void Update() override;
    void Destroyed() override;

    void Leave();
    void Subscribe();
    static void GraphicOptionSetting();
    Routine ICreateCharacter();
    void InitializeUI();
    void InitializeMissions();
    Routine ConnectDedicateServerWithTimer();

    void InitializeTeamInfo();
    void InitializePlayersCharacter();
    Character* CreatePlayer(const QV_GAMEROOM_USERINFO& member, bool isMine);
    Object* SpawnPointOf(int slot) const;
    void SetAllCharacterNicknameSetting();
    void RebuildScoreBoard();

    void PlayBriefing();
    void ShowKill(const Character& killer, const Character& victim, std::string_view weapon);
    void CheckDeathMatchGameEndAndSendEndToServer(eTEAMFLAG killerTeam);
    void ShowTeamPoints();
    /// Stops sending, input and everybody's movement.
    static void HaltPlay();
    /// Works out the player's rewards and credits the SP.
    void SetReward();
    Routine OpenResult();

    /// Late joiners of a round mode, until their first spawn.
    std::vector<std::uint16_t> CreateWaitintrusionUsers;
    float LatencyCheckAccumTime = 0;
    Ref<InGameUI> ingameUI;
    std::optional<Subscription> subscription_;
    bool hasStopped_ = false;
    /// The battle server took too long to let the player in, and the player has been told.
    bool hasGivenUpEntering_ = false;
};

} // namespace corvane::inline Tavo
