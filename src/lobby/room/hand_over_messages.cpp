// The messages that lead from a room into its battle, and tell those who wait how it stands.

#include "community/chat/chatting_system.h"
#include "engine/platform/analytics.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"
#include "lobby/room/battle_map.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/game_net.h"
#include "network/wire/room_messages.h"

namespace corvane {
namespace {

constexpr TextId kCannotStart{1955};
constexpr TextId kStartFailed{3209};
constexpr TextId kNotAllReady{1956};
constexpr TextId kTooFewPlayers{3208};
constexpr TextId kRoomCannotStartNow{3000};
constexpr TextId kCannotJoinNow{2025};

/// By the server's reason; the other reasons have no message.
constexpr std::pair<std::uint8_t, TextId> kStartRefusals[] = {
    {0, kStartFailed},        {1, kNotAllReady},        {2, kRoomCannotStartNow},  {3, kStartFailed},
    {4, kTooFewPlayers},      {5, kRoomCannotStartNow}, {6, kRoomCannotStartNow},  {7, kStartFailed},
    {8, kRoomCannotStartNow}, {9, kNotAllReady},        {12, kRoomCannotStartNow},
};

// On success the waiting screen and gameStartReqCheck stay, so no second start can be sent while
// the battle is being prepared. Only a refusal releases both, after which the captain can try
// again.
void GameServer_GameStart_Ack(Packet& packet) {
    const auto [hasStarted, reason] = packet.Read<bool, std::uint8_t>();
    if (hasStarted)
        return;
    UIManager::CloseWaiting();
    UIManager::GetUI<Lobby_EnterRoomUI>()->gameStartReqCheck = false;
    // Reason 4, for example, gives kTooFewPlayers, while 10 and 11 have no entry and open no
    // message.
    for (const auto& [refusal, text] : kStartRefusals) {
        if (refusal == reason)
            UIManager::OpenTextUI(kCannotStart, text);
    }
}

void GameServer_IntrusionMode_Ack(Packet& packet) {
    const auto result = static_cast<IntrusionResult>(packet.Read<std::uint8_t>());
    if (result == IntrusionResult::Accepted) {
        auto* room = UIManager::GetUI<Lobby_EnterRoomUI>();
        room->gameEndCheck = false;
        // From here on GameServer_GameStart_Req returns at once, so the player cannot ask to join
        // a second time.
        room->gameStartReqCheck = true;
        MyRoom().isIntrudeCheck = false;
        MyRoom().room_userdata.clear();
    } else if (result == IntrusionResult::Refused) {
        UIManager::OpenTextUI(texts::kNotice, kCannotJoinNow);
        // A member's next click works this out anew in RefreshBattleState.
        MyRoom().isIntrudeCheck = false;
        UIManager::CloseWaiting();
    }
}

void GameServer_UserReady_Notice(Packet& packet) {
    GameRoomData& room = MyRoom();
    // The fields are read one after another, so their order and types are the layout of the
    // message. Moving or retyping one would shift all that follow, down to the server's address
    // and port.
    packet.Read(room.map, room.room_type, room.mode, room.condition, room.autoFire, room.enemy, room.encrypt_key,
                room.shootsync_key, room.guelilla_eventroom, room.event_exp, room.event_sp, room.event_map,
                room.event_type, room.teamswap);
    // Needs a GameNet that has already been made.
    GameNet& net = *GameNet::Existing();
    packet.Read(net.dedicate_server_ip, net.dedicate_port);
}

void GameServer_DataLoading_Start(Packet& packet) {
    packet.Read(MyRoom().lumora_room_id);
    Analytics::LogEvent({.name = MyRoom().isquick_match ? "custom_quick_match" : "custom_room_match"});
    UIManager::GetUI<LobbyTopUI>()->chat().RefreshChat(false);
    const BattleMap& map = BattleMap::Of(MyRoom().mapIndex());
    // The map comes from the room data, which GameServer_UserReady_Notice fills, so that message
    // has to be handled before this one.
    LoadSceneManager::LoadScene(map.scene);
    Analytics::LogEvent({.name = "custom_map", .parameter = "mapname", .value = map.analyticsName});
}

void GameServer_GameRoomStatus_Notice(Packet& packet) {
    // With the room closed the notice is dropped, and its status byte is not even read.
    if (auto* room = UIManager::IfOpen<Lobby_EnterRoomUI>())
        room->GameRoomStatus_Notice(packet.Read<std::uint8_t>());
}

void GameServer_Client_GameEnd_Ack(Packet&) {
    auto* room = UIManager::IfOpen<Lobby_EnterRoomUI>();
    if (!room)
        return;
    MyRoom().isIntrudeCheck = false;
    room->gameEndCheck = true;
    // Passing true makes SetUpForMember treat the room as idle without asking the room list, whose
    // entry may still show the battle. The settings show at once, and the members follow through
    // delayed routines.
    room->RoomDataSetting(true);
}

// Ties each message to its handler. A further message of this kind needs its own entry here.
const LobbyMessages kMessages{
    {QV_GAMESTART_ACK, GameServer_GameStart_Ack},
    {QV_INTRUSIONMODE_ACK, GameServer_IntrusionMode_Ack},
    {QV_USERREADY_NOTICE, GameServer_UserReady_Notice},
    {QV_DATALOADINGSTART, GameServer_DataLoading_Start},
    {QV_GAMEROOMSTATUS_NOTICE, GameServer_GameRoomStatus_Notice},
    {QV_GAMEEND_ACK, GameServer_Client_GameEnd_Ack},
};

} // namespace
} // namespace corvane
