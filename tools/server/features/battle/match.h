#pragma once

#include "battle/battle_modes.h"
#include "network/wire/battle_messages.h"
#include "network/wire/commands.h"
#include "network/wire/link_traffic.h"
#include "network/wire/packet.h"

#include <set>

namespace corvane::server {

class Server;

inline constexpr int kFullHitPoints = 100;

/// One player's part in a match.
struct Fighter {
    std::uint16_t id = 0;
    std::uint8_t slot = 0;
    std::int32_t weaponSet = 0;

    eTEAMFLAG team = eTEAMFLAG::INDIVIDUAL;
    /// Where the last enter request came from.
    std::optional<Endpoint> address;
    bool isLoaded = false;
    /// The players whose characters a late joiner's client has made.
    std::set<std::uint16_t> known;

    int hp = 0;
    int kills = 0;
    int deaths = 0;
    int weaponSlot = 0;
    glm::vec3 position{0};
    std::optional<double> respawnAt;

    /// A client reports each blast twice.
    glm::vec3 lastBlastPosition{0};
    std::optional<double> lastBlastAt;

    bool isAlive() const { return hp > 0; }
};

/// One room's battle, from the loading to its end. It owns the hit points, the clock and the score, and speaks for
/// both the battle server and the game server. Rules are in match.cpp, hits in combat.cpp, missions in missions.cpp.
class Match {
public:
    struct Rules {
        EGameModeType mode = EGameModeType::MODETYPE_SINGLE;
        MAP_INDEX map{};
        /// The kills, points or rounds that win.
        int condition = 0;
    };

    enum class Stage { Loading, Playing, BetweenRounds, Over };

    static constexpr double kLoadingPatience = 60;
    static constexpr double kRespawnDelay = 5;
    static constexpr double kRoundPause = 5;
    /// A little longer than the clients' countdown, whose end the captain reports.
    static constexpr double kBombFuse = 48;

    Match(Server& server, Rules rules);

    void Add(std::uint16_t id, std::uint8_t slot, std::int32_t weaponSet);
    void Remove(std::uint16_t id);
    /// From now on the address speaks for that fighter, if it is of this match, and for nobody else.
    void Rebind(std::uint16_t id, const Endpoint& address);
    void FinishLoading(Fighter& fighter);
    void Tick();

    // The fighters' messages. Whatever speaks in another's name is dropped.
    void TellTime(Fighter& sender, Packet& packet);
    void Exit(Fighter& sender, Packet& packet);
    void Relay(Fighter& sender, Packet& packet);
    void Move(Fighter& sender, Packet& packet);
    void PressKey(Fighter& sender, Packet& packet);
    void ChooseWeaponSet(Fighter& sender, Packet& packet);
    void AllAround(Fighter& sender, Packet& packet);
    void Shoot(Fighter& sender, Packet& packet);
    void Blast(Fighter& sender, Packet& packet);
    void Poison(Fighter& sender, Packet& packet);
    void Plant(Fighter& sender, Packet& packet);
    void Defuse(Fighter& sender, Packet& packet);
    void ReportExplosion(Fighter& sender, Packet& packet);

    Fighter* Find(std::uint16_t id);
    Fighter* FindAt(const Endpoint& address);
    const std::vector<Fighter>& fighters() const { return fighters_; }

    const Rules& rules() const { return rules_; }
    Stage stage() const { return stage_; }
    float secondsLeft() const;
    /// Both are false after a draw.
    bool HasWon(const Fighter& fighter) const { return CompareToRivals(fighter) > 0; }
    bool HasLost(const Fighter& fighter) const { return CompareToRivals(fighter) < 0; }

private:
    struct Mission {
        std::optional<double> plantedAt;
        std::uint16_t carrierId = 0;
        /// When the dead carrier's own report of the drop is no longer waited for.
        std::optional<double> dropAt;
    };

    /// To everybody, from the battle server and from the game server.
    template <class... Fields>
    void Broadcast(CommandId command, const Fields&... fields) {
        BroadcastBody(command, BodyOf(fields...));
    }
    template <class... Fields>
    void Announce(CommandId command, const Fields&... fields) {
        AnnounceBody(command, BodyOf(fields...));
    }
    void BroadcastBody(CommandId command, const Bytes& body);
    void AnnounceBody(CommandId command, const Bytes& body);
    void Echo(const Packet& request);

    void StartIfLoaded();
    void Start();
    void StartClock();
    void AdmitLate(Fighter& joiner);
    BattleViewMessage ViewFor(const Fighter& joiner) const;
    void RespawnDue();
    SpawnEntry Revive(Fighter& fighter);
    void RunOutOfTime();
    void Judge();
    void EndRound(eTEAMFLAG winner);
    void StartNextRound();
    void Enter(Stage stage);

    int CountIn(eTEAMFLAG team) const;
    int CountAliveIn(eTEAMFLAG team) const;
    int& PointsOf(eTEAMFLAG team) { return points_[team == eTEAMFLAG::BLUETEAM]; }
    int CompareToRivals(const Fighter& fighter) const;
    bool isDecided() const;
    /// Nobody is left to fight against.
    bool isDeserted() const;

    /// Gives the hit points that remain, and adds a death to `kills`.
    int Wound(Fighter& attacker, Fighter& victim, int damage, KillMessage cause, std::vector<KillMessage>& kills);
    void ReportKills(const std::vector<KillMessage>& kills);

    eMISSIONMODE missionMode() const;
    bool MayAct(const Fighter& fighter, eTEAMFLAG team, eMISSIONMODE mode) const;
    void TickMission();
    void Explode();
    void Escape(Fighter& sender, Packet& packet);
    void Deliver(Fighter& sender, Packet& packet);
    void CarryOrDrop(Fighter& sender, Packet& packet);
    void AwaitDrop(const Fighter& dead);
    void DropPlunder(const Fighter& fighter);

    Server& server_;
    Rules rules_;
    std::vector<Fighter> fighters_;
    Stage stage_ = Stage::Loading;
    double stageBeganAt_ = 0;
    float secondsLeftAtPause_ = 0;
    std::array<int, 2> points_{};
    Mission mission_;
    int lastSpawnIndex_ = 0;
};

} // namespace corvane::server
