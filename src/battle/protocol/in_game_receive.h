#pragma once

#include "battle/teams.h"
#include "engine/core/event.h"
#include "engine/core/maths.h"

#include <string>

namespace corvane {
class Packet;
}

namespace corvane::inline Tavo {

using DediServerConnectSuccessEventHandelr = Event<std::uint16_t>;
/// The killer, the dead, the weapon and the killer's kill count.
using KillEventHandler = Event<std::uint16_t, std::uint16_t, const std::string&, int>;
using GameStopEventHandler = Event<>;
using RoundEndEventHandler = Event<eTEAMFLAG>;
using ExitPlayerEventHandler = Event<Character&>;
using IntrusionPlayerEventHandler = Event<std::uint16_t>;
/// The planter and the site.
using MissionObjectInstallEventHandler = Event<std::uint16_t, int>;
using MissionObjectDismantlingEventHandler = Event<std::uint16_t>;
using MissionObjectExplosionEventHandler = Event<>;
using MissionObjectEscapeEventHandler = Event<bool>;
using MissionObjectPlunderResultEventHandler = Event<bool>;
/// Whether the object was picked up, by whom, and else where it fell.
using MissionObjectPlunderRunEventHandler = Event<bool, std::uint16_t, Vec3>;
using CaptainChangeEventHandler = Event<std::uint16_t>;
/// Blue's points, then red's.
using RefreshTeamWinInfoEventHandelr = Event<int, int>;
using RefreshKillInfoEventHandelr = Event<>;
using GameStartEventHandler = Event<>;
using IntrusionWaitEventHandler = Event<>;
using TimerStartEventHandler = Event<float>;
using GameRoundStartEventHandler = Event<>;

/// Applies what the servers say of the battle: it drives the characters that a message names, or raises an event for
/// the scene's controller. A message about a character that is not there is ignored.
class InGameReceive {
public:
    /// The character with that id that is in the battle now; one that has left counts as absent, and so does id 0.
    static Character* Find(std::uint16_t id);

    /// Tells the player that the battle's connection is lost; the button leads to GoToLobby.
    static void ShowConnectionLost();
    /// Leaves the battle and the room.
    static void GoToLobby(bool isOK = true);

    static inline DediServerConnectSuccessEventHandelr DediServerConnectSuccessEvent;
    static inline KillEventHandler KillEvent;
    static inline GameStopEventHandler GameStopEvent;
    static inline RoundEndEventHandler RoundEndEvent;
    static inline ExitPlayerEventHandler ExitPlayerEvent;
    static inline IntrusionPlayerEventHandler IntrusionPlayerEvent;
    static inline MissionObjectInstallEventHandler MissionObjectInstallEvent;
    static inline MissionObjectDismantlingEventHandler MissionObjectDismantlingEvent;
    static inline MissionObjectExplosionEventHandler MissionObjectExplosionEvent;
    static inline MissionObjectEscapeEventHandler MissionObjectEscapeEvent;
    static inline MissionObjectPlunderResultEventHandler MissionObjectPlunderResultEvent;
    static inline MissionObjectPlunderRunEventHandler MissionObjectPlunderRunEvent;
    static inline CaptainChangeEventHandler CaptainChangeEvent;
    static inline RefreshTeamWinInfoEventHandelr RefreshTeamWinInfoEvent;
    static inline RefreshKillInfoEventHandelr RefreshKillInfoEvent;
    static inline GameStartEventHandler GameStartEvent;
    static inline IntrusionWaitEventHandler IntrusionWaitEvent;
    static inline TimerStartEventHandler TimerStartEvent;
    static inline GameRoundStartEventHandler GameRoundStartEvent;

    // What a character does; character_messages.cpp.
    static void Fire(Packet& packet);
    static void Move(Packet& packet);
    static void Input(Packet& packet);
    static void Animation(Packet& packet);
    static void Bomb(Packet& packet);
    static void ThrowGrenade(Packet& packet);
    static void SitWalk(Packet& packet);
    static void Damage(Packet& packet);
    static void UpdateKillInfo(Packet& packet);
    static void Death(Packet& packet);
    static void PickUp(Packet& packet);
    static void Ladder(Packet& packet);
    static void RandomSpawn(Packet& packet);
    static void GameServer_UserBackground_Notice(Packet& packet);

    // The course of the battle; course_messages.cpp.
    static void DedicateServerConnectSuccess(Packet& packet);
    static void DedicateNetworkDisconnectACK(Packet& packet);
    static void UpdateLatency(Packet& packet);
    static void TimerStart(Packet& packet);
    static void ProcessAllAround(Packet& packet);
    static void ExitPlayerDuringGameACK(Packet& packet);
    static void MissionObjectInstallComplete(Packet& packet);
    static void MissionObjectDismantlingComplete(Packet& packet);
    static void MissionObjectExplosion(Packet& packet);
    static void ChangeRoomStatus(Packet& packet);
    static void IntrusionUserDataLoadingEnd(Packet& packet);
    static void RoundEnd(Packet& packet);
    static void GameServer_RoundStart_Notice(Packet& packet);
    static void GameProcessEnd(Packet& packet);

    // The room's members; member_messages.cpp.
    static void GameServer_EnterRoom_Notice(Packet& packet);
    static void GameServer_LeaveRoom_Notice(Packet& packet);
    static void GameServer_LeaveGame_Notice(Packet& packet);
    static void GameServer_ChangeOrder_Notice_Ingame(Packet& packet);
    static void AllUserState_Notice(Packet& packet);
    static void GameServer_IntrusionUserSerial_Notice(Packet& packet);

    // Chat; chat_messages.cpp.
    static void GameServer_QV_ChatinroomAll_ACK(Packet& packet);
    static void GameServer_Messager_Ex_Whisper_Ack(Packet& packet);
    static void GameServer_Messager_Ex_ClanChatting_Ack(Packet& packet);
};

} // namespace corvane::inline Tavo
