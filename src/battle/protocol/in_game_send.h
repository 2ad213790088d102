#pragma once

#include "battle/teams.h"
#include "engine/core/maths.h"
#include "network/wire/battle_messages.h"

namespace corvane::inline Tavo {

enum class KeyEvent;

/// Sends every message of a battle. Nothing waits for an answer, and nothing is applied before it comes; without a
/// battle server the answer has been handled by the time that the call returns.
class InGameSend {
public:
    static constexpr std::size_t kWeaponSets = 4;

    /// While it is false the gated messages are dropped, and the characters stand still.
    static inline bool ReadyToSend = false;
    /// The weapon sets that the player has used in this battle; their firearms wear.
    static inline std::array<bool, kWeaponSets> useType{};

    /// Asks to enter the battle, always from a new socket.
    static void ConnectDedicateServer(std::uint16_t myId, std::int32_t reconnectFlag = 0);
    static void SendLatencyCheck();
    static void SendAliveCheck();
    static void ExitPlayerDuringGameREQ();

    // Gated.
    static void Fire(std::vector<ShotRay> rays, std::string_view shotWeapon);
    static void CharacterMove(Vec3 pos, Vec3 rot, Vec3 dir, float aimAngle);
    /// Only the presses that other clients act on go out.
    static void InputKey(KeyEvent key, bool down, bool exceptMine);
    /// Takes the animator's AnimationType and ThirdType.
    template <class AnimationType, class ThirdType>
    static void Animation(AnimationType type, ThirdType kind) {
        SendAnimation(static_cast<std::int32_t>(type), static_cast<std::int32_t>(kind));
    }
    static void Bomb(Vec3 bomb, std::vector<BlastHit> hits, std::string_view effect, GrenadeKind type);
    static void ThrowGrenade(Vec3 pos, Vec3 velocity, std::string_view name, int damage, GrenadeKind type);
    static void SendKillInfo(std::uint16_t killUserID, std::uint16_t deadUserID, std::string_view weapon,
                             bool headshot);
    /// `who` is the dead character whose weapon is taken.
    static void PickUp(std::uint16_t who, std::string_view weaponName);
    static void MissionObject_Install_REQ(std::uint16_t InstallUserId, int num);
    static void MissionObject_Dismantling_REQ(std::uint16_t DismantlingUserId);
    static void MissionObject_Explosion_REQ();

    // Not gated.
    /// Sends nothing while the player has no room to stand up.
    static void SitWalk(bool sit, bool walk);
    static void Ladder(bool value);
    static void WeaponType(int value);
    static void Damage(std::uint16_t attacked, int damage, std::string_view weaponName);
    static void AllAround_EscapeResult(bool result);
    static void AllAround_PlunderResult(bool result);
    static void AllAround_PlunderRun(bool run, std::uint16_t id, Vec3 position);

    // To the game server. Those that take a character send nothing without one.
    static void EndLoadingDataReqToGameServer();
    /// Gives up the place in the room.
    static void ExitGameToGameServer();
    static void SUPPLYBOX_KEYREQ(const Character* character);
    /// Also wears the local copies of the used firearms.
    static void SAVEEquipResultToGameServer();
    /// Also credits the local copies of the experience and the cash.
    static void SAVEGameResultToGameServer(const Character* character, const TeamPoints& roundWins);
    static void SAVEClanUserSaveGamePointToGameServer(const Character* character);

private:
    static void SendAnimation(std::int32_t type, std::int32_t kind);
};

} // namespace corvane::inline Tavo
