// The messages of InGameReceive that tell how the battle stands.

#include "battle/character/character.h"
#include "battle/input/key_event.h"
#include "battle/protocol/in_game_receive.h"
#include "battle/protocol/in_game_send.h"
#include "battle/protocol/network_ingame.h"
#include "battle/weapons/inventory.h"
#include "battle_scene/hud/in_game_ui.h"
#include "battle_scene/hud/mini_score_ui.h"
#include "battle_scene/ingame.h"
#include "foundation/helpers/util.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "network/game_net.h"
#include "network/network_box.h"
#include "network/wire/commands.h"

namespace corvane::inline Tavo {
namespace {

constexpr TextId kBattleConnectionLost{2111};

// False while the player has no character, so messages addressed to one player are then ignored.
bool IsMe(std::uint16_t id) {
    return Network_Ingame::MyCharacter && Network_Ingame::MyCharacter->Id == id;
}

// Brings one fighter to the state that a newcomer has missed: first the counts, then weapon and
// position, and death last, so that a dead fighter falls where it was reported.
void Restore(Character& character, const FighterState& state) {
    character.PlayData.KillCount = state.kills;
    character.PlayData.DeadCount = state.deaths;
    // The slot is turned into the matching weapon key, so slot 2 becomes Weapon1 + 2. This relies
    // on consecutive key values. A slot outside the range leaves the weapon as it is.
    if (state.weaponSlot >= 0 && state.weaponSlot < Inventory::kSlotCount)
        character.Inven->Receive(static_cast<KeyEvent>(static_cast<int>(KeyEvent::Weapon1) + state.weaponSlot));
    character.SetPosition(state.position);
    // Killer id 0 belongs to nobody, so the death is credited to no character.
    if (state.hp == 0)
        character.ReceiveOtherDeath(false, 0);
}

void ReadBattleView(Packet& packet) {
    const std::optional<BattleViewMessage> view = BattleViewMessage::Read(packet);
    // The view is meant for one newcomer; clients whose id differs leave their fighters untouched.
    if (!view || !IsMe(view->targetId))
        return;
    for (const FighterState& state : view->fighters) {
        Character* character = InGameReceive::Find(state.id);
        if (!character)
            return;
        Restore(*character, state);
    }
    // Raised after the loop, so that listeners read the restored kill and death counts.
    InGameReceive::RefreshKillInfoEvent.Raise();
    InGameReceive::TimerStartEvent.Raise(view->secondsLeft);
}

void ReadTeamPoints(Packet& packet) {
    const auto [targetId, blue, red] = packet.Read<std::uint16_t, std::int32_t, std::int32_t>();
    // Blue comes first both in the message and in the event; swapping either would swap the
    // scores.
    if (IsMe(targetId))
        InGameReceive::RefreshTeamWinInfoEvent.Raise(blue, red);
}

void ReadPlunderRun(Packet& packet) {
    const auto report = packet.Read<PlunderRunMessage>();
    // The position is tested even when the object was picked up, so a report with a bad position
    // raises nothing.
    if (IsFinite(report.position))
        InGameReceive::MissionObjectPlunderRunEvent.Raise(report.run, report.id, report.position);
}

} // namespace

void InGameReceive::ShowConnectionLost() {
    // The button cannot be reached with a locked cursor.
    Util::HideMouse(false);
    UIManager::OpenTextUI(texts::kNotice, kBattleConnectionLost, TextUIType::Netwrok, GoToLobby);
}

// A dismissed box, with isOK false, leaves everything as it is. Otherwise the battle server is
// left first, and the game server is told only if its connection still stands.
void InGameReceive::GoToLobby(bool isOK) {
    if (!isOK)
        return;
    Network_Ingame::DisconnectDedicate();
    // When the game server hung up as well, its box may have been covered by this one; the lobby could do nothing
    // without it, so the way on is the title's.
    if (GameNet* net = GameNet::Existing(); net && !net->TCP().IsConnected())
        return BackToTitle(true);
    InGameSend::ExitGameToGameServer();
    MyRoom().Init();
    // Only training skips the save. If the scene object is already gone the mode cannot be asked,
    // and the battle counts as a real one.
    if (!Ingame::Instance || Ingame::Instance->CurrentGameMode != EGameModeType::MODETYPE_TRAINING)
        InGameSend::SAVEEquipResultToGameServer();
    LoadSceneManager::LoadScene(eSceneType::Lobby);
}

void InGameReceive::DedicateServerConnectSuccess(Packet& packet) {
    DediServerConnectSuccessEvent.Raise(packet.Read<std::uint16_t>());
}

void InGameReceive::DedicateNetworkDisconnectACK(Packet& packet) {
    const auto [id, isDropped] = packet.Read<std::uint16_t, bool>();
    // A drop that concerns another player's id does nothing here.
    if (isDropped && IsMe(id))
        ShowConnectionLost();
}

void InGameReceive::UpdateLatency(Packet& packet) {
    const auto secondsLeft = packet.Read<float>();
    // Tested before the latency check is ended, so a bad value leaves both the measurement and the
    // clock alone.
    if (!std::isfinite(secondsLeft))
        return;
    // The measurement has to be closed before Latency is read for the HUD.
    GameNet::Instance()->CheckLatency_End();
    if (InGameUI* hud = InGameUI::current()) {
        hud->UpdateLatency(GameNet::Instance()->Latency());
        hud->miniScoreUI->CorrectClock(secondsLeft);
    }
}

void InGameReceive::TimerStart(Packet& packet) {
    if (const auto seconds = packet.Read<float>(); std::isfinite(seconds))
        TimerStartEvent.Raise(seconds);
}

// The first byte picks the subject, and the chosen handler goes on reading the same packet behind
// it. SendAllAround writes in that order, so each handler must read its fields exactly as they
// were sent. Unknown subjects are ignored.
void InGameReceive::ProcessAllAround(Packet& packet) {
    switch (static_cast<ALLAROUND_PACKET_ID>(packet.Read<std::uint8_t>())) {
    case ALLAROUND_PACKET_ID::USER_DATA_FOR_NEWUSER: return ReadBattleView(packet);
    case ALLAROUND_PACKET_ID::TEAMWIN_DATA_FOR_NEWUSER: return ReadTeamPoints(packet);
    case ALLAROUND_PACKET_ID::ESCAPE_DATA_RESULT: return MissionObjectEscapeEvent.Raise(packet.Read<bool>());
    case ALLAROUND_PACKET_ID::PLUNDER_DATA_RESULT: return MissionObjectPlunderResultEvent.Raise(packet.Read<bool>());
    case ALLAROUND_PACKET_ID::PLUNDER_DATA_RUN: return ReadPlunderRun(packet);
    case ALLAROUND_PACKET_ID::RandomSpawn: return RandomSpawn(packet);
    case ALLAROUND_PACKET_ID::Death: return Death(packet);
    case ALLAROUND_PACKET_ID::PickUp: return PickUp(packet);
    case ALLAROUND_PACKET_ID::Ladder: return Ladder(packet);
    default: return;
    }
}

void InGameReceive::ExitPlayerDuringGameACK(Packet& packet) {
    // The event carries a reference, so nothing is raised for a leaver who has no character.
    if (Character* leaver = Find(packet.Read<std::uint16_t>()))
        ExitPlayerEvent.Raise(*leaver);
}

void InGameReceive::MissionObjectInstallComplete(Packet& packet) {
    const auto [planterId, site] = packet.Read<std::uint16_t, std::int32_t>();
    // The planter's id is passed on without a lookup, so listeners have to cope with an id that
    // has no character.
    MissionObjectInstallEvent.Raise(planterId, site);
}

void InGameReceive::MissionObjectDismantlingComplete(Packet& packet) {
    MissionObjectDismantlingEvent.Raise(packet.Read<std::uint16_t>());
}

// Nothing is read from the packet; its arrival is the whole news.
void InGameReceive::MissionObjectExplosion(Packet&) {
    MissionObjectExplosionEvent.Raise();
}

void InGameReceive::ChangeRoomStatus(Packet&) {
    // The notice is closed before the event, so it does not cover whatever listeners open at the
    // start.
    UIManager::CloseUI(eUItype::NoticeUI);
    GameStartEvent.Raise();
}

void InGameReceive::IntrusionUserDataLoadingEnd(Packet& packet) {
    // A refused newcomer gets the same box as a lost connection, whose button leads to the lobby.
    // The notice is closed and the wait begins only for one who was let in.
    if (const bool isRefused = packet.Read<bool>(); isRefused)
        return ShowConnectionLost();
    UIManager::CloseUI(eUItype::NoticeUI);
    IntrusionWaitEvent.Raise();
}

void InGameReceive::RoundEnd(Packet& packet) {
    RoundEndEvent.Raise(static_cast<eTEAMFLAG>(packet.Read<std::uint8_t>()));
}

void InGameReceive::GameServer_RoundStart_Notice(Packet&) {
    GameRoundStartEvent.Raise();
}

void InGameReceive::GameProcessEnd(Packet&) {
    GameStopEvent.Raise();
}

} // namespace corvane::inline Tavo
