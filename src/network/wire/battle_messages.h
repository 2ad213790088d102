#pragma once

#include "engine/core/maths.h"
#include "network/wire/fields.h"

// The bodies of the battle's messages. A request and its answer share one record; where the request carries damage,
// the battle server's answer carries the hit points that remain.

namespace corvane {

enum class GrenadeKind { None = 0, Bomb = 1, Flash = 2, Smoke = 3 };

/// Asks the battle server for the place in a room's battle.
struct EnterMessage {
    static constexpr std::int32_t kRoomsPerChannel = 10000;

    std::uint16_t id = 0;
    std::int32_t room = 0; ///< The channel times kRoomsPerChannel, plus the room's id.
    std::int32_t reconnect = 0;
    std::int64_t usn = 0;
    std::uint8_t team = 0;
    std::string clanName;

    static auto Layout(auto& r) { return Fields(r.id, r.room, r.reconnect, r.usn, r.team, r.clanName); }
};

/// One ray of a shot.
struct ShotRay {
    static constexpr std::int32_t kNoDamage = -1;

    std::uint16_t attackedId = 0; ///< 0 when it hit no character.
    std::int32_t damage = kNoDamage;
    bool isHead = false; ///< The sender derives it from the hit box's name.
    glm::vec3 fireDir{0};
    glm::vec3 point{0};
    glm::vec3 normal{0};
    std::string hitboxName;
    std::int32_t layer = 0;

    static auto Layout(auto& r) {
        return Fields(r.attackedId, r.damage, r.isHead, r.fireDir, r.point, r.normal, r.hitboxName, r.layer);
    }
};

/// A shot and what it hit.
struct ShotMessage {
    std::uint16_t id = 0;
    std::string weapon;
    std::vector<ShotRay> rays;

    void WriteTo(PacketWriter& writer) const;
    /// Nothing for an impossible count or a number that is not finite.
    static std::optional<ShotMessage> Read(PacketReader& reader);
};

/// Where a character is and where it is heading.
struct MoveMessage {
    std::uint16_t id = 0;
    glm::vec3 position{0};
    float yaw = 0;
    float directionX = 0;
    float directionZ = 0;
    float aimAngle = 0;

    static auto Layout(auto& r) { return Fields(r.id, r.position, r.yaw, r.directionX, r.directionZ, r.aimAngle); }
    bool isFinite() const;
};

/// A key press that every client must see.
struct KeyMessage {
    std::uint16_t id = 0;
    std::int32_t key = 0;
    bool down = false;
    bool exceptMine = false;

    static auto Layout(auto& r) { return Fields(r.id, r.key, r.down, r.exceptMine); }
};

/// One character that an explosion reached.
struct BlastHit {
    std::uint16_t id = 0;
    std::int32_t damage = 0;

    bool operator==(const BlastHit&) const = default;
};

/// A grenade's explosion. On the wire all the hits' ids come before their values.
struct BlastMessage {
    std::uint16_t id = 0;
    GrenadeKind kind = GrenadeKind::None;
    std::vector<BlastHit> hits;
    std::string weapon; ///< The thrower's first throwable, whichever grenade exploded.
    std::string effect;
    glm::vec3 position{0};

    void WriteTo(PacketWriter& writer) const;
    /// Nothing for an impossible count or a number that is not finite.
    static std::optional<BlastMessage> Read(PacketReader& reader);
};

/// A death. A client's own report, in a battle without a server, ends before the kill count.
struct KillMessage {
    std::uint16_t killerId = 0;
    std::uint16_t deadId = 0;
    std::string weapon;
    bool isHeadshot = false;
    std::int32_t killCount = 0;

    static auto Report(auto& r) { return Fields(r.killerId, r.deadId, r.weapon, r.isHeadshot); }
    static auto Layout(auto& r) { return Fields(Report(r), r.killCount); }
};

/// A projectile leaves a hand.
struct ThrowMessage {
    std::uint16_t id = 0;
    GrenadeKind kind = GrenadeKind::None;
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    std::string name;
    std::int32_t damage = 0;

    static auto Layout(auto& r) { return Fields(r.id, U8(r.kind), r.position, r.velocity, r.name, r.damage); }
    bool isFinite() const;
};

/// One tick of damage over time.
struct DamageMessage {
    std::uint16_t id = 0;
    std::uint16_t attackedId = 0;
    std::int32_t damage = 0;
    std::string weapon;

    static auto Layout(auto& r) { return Fields(r.id, r.attackedId, r.damage, r.weapon); }
};

/// The plunder object was picked up by a carrier, or dropped at a position.
struct PlunderRunMessage {
    bool run = false;
    std::uint16_t id = 0;
    glm::vec3 position{0};

    static auto Layout(auto& r) { return Fields(r.run, r.id, r.position); }
};

/// One character that comes back to life.
struct SpawnEntry {
    std::uint16_t id = 0;
    std::int32_t weaponSet = 0;
    std::uint8_t spawnIndex = 0;

    static auto Layout(auto& r) { return Fields(r.id, r.weaponSet, r.spawnIndex); }
};

/// One character as a late joiner finds it.
struct FighterState {
    std::uint16_t id = 0;
    std::int32_t hp = 0;
    glm::vec3 position{0};
    std::int32_t kills = 0;
    std::int32_t deaths = 0;
    std::int32_t weaponSlot = 0;

    static auto Layout(auto& r) { return Fields(r.id, r.hp, r.position, r.kills, r.deaths, r.weaponSlot); }
};

/// The running battle, for one late joiner.
struct BattleViewMessage {
    std::uint16_t targetId = 0;
    float secondsLeft = 0;
    std::vector<FighterState> fighters;

    void WriteTo(PacketWriter& writer) const;
    /// Nothing for an impossible count or a number that is not finite.
    static std::optional<BattleViewMessage> Read(PacketReader& reader);
};

/// What a player reports to the game server after a battle. The narrow fields carry their values' low bits.
struct BattleResultMessage {
    /// What a lucky battle pays; the request for it follows this message.
    static constexpr std::int32_t kCashReward = 100;

    bool isComplete = true;
    std::int32_t characterSerial = 0;
    std::int32_t percent = 100;
    std::uint32_t checkMinusPoints = 0;
    std::int32_t roundsWon = 0;
    std::int32_t roundsLost = 0;
    std::int32_t kills = 0;
    std::int32_t deaths = 0;
    std::int32_t sp = 0;
    std::int32_t assists = 0;
    std::uint32_t check = 0;
    std::int32_t hits = 0;
    std::int32_t rounds = 0;
    std::int32_t headAndBodyHits = 0;
    std::int32_t headshotKills = 0;
    std::int32_t roundsSurvived = 0;
    std::int32_t missions = 0;

    static auto Layout(auto& r) {
        return Fields(r.isComplete, r.characterSerial, r.percent, r.checkMinusPoints, I16(r.roundsWon),
                      I16(r.roundsLost), I16(r.kills), I16(r.deaths), Unused<std::int32_t, 2>{}, r.sp,
                      Unused<std::uint16_t>{}, U8(r.assists), r.check, U16(r.hits), U8(r.rounds),
                      Unused<std::uint8_t>{}, U16(r.headAndBodyHits), U8(r.headshotKills), Unused<std::uint8_t>{},
                      U8(r.roundsSurvived), U8(r.missions), Unused<std::uint8_t, 2>{});
    }

    /// The setting that the client and the game server share.
    static std::uint32_t CheckValue();

    std::int32_t points() const { return static_cast<std::int32_t>(check - checkMinusPoints); }
    void SetPoints(std::int32_t points);
};

/// How much durability a battle took from one firearm.
struct WeaponWear {
    static constexpr std::uint16_t kPerBattle = 1000;

    std::int32_t serial = 0;
    std::uint16_t wear = 0;

    static auto Layout(auto& r) { return Fields(r.serial, r.wear); }
};

} // namespace corvane
