// The messages about a waiting room: its settings, its members' places and states, and leaving it.

#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"

namespace corvane {
namespace {

constexpr TextId kSlotIsRefused{2316};

// Dereferences at once, so GetUI must have a screen to give. ClearRoom asks IfOpen instead,
// because it also has to work without one.
Lobby_EnterRoomUI& Room() {
    return *UIManager::GetUI<Lobby_EnterRoomUI>();
}

// The room record is emptied first, so OnClose already runs with a cleared MyRoom(). If the room
// screen is not open, there is nothing to close but possibly the loading screen, and that is left
// alone while a scene is still loading.
void ClearRoom() {
    MyRoom().Init();
    if (auto* room = UIManager::IfOpen<Lobby_EnterRoomUI>()) {
        room->SlotOptionReset();
        room->OnClose();
    } else if (!LoadSceneManager::isLoading()) {
        // On the way back from a battle the loading screen waits for a room screen, which will not come now.
        UIManager::CloseUI(eUItype::LoadingUI);
    }
}

void GameServer_LeaveRoom_Ack(Packet&) {
    // Taken before ClearRoom, since closing the room screen can change which screen is in front.
    const eUItype front = UIManager::frontLobbyUI();
    const bool isCovered = front != eUItype::None && front != eUItype::Lobby_EnterRoomUI;
    // Back is pressed while the room screen is still open; after ClearRoom, IfOpen could no longer
    // find it or its isKicked flag.
    if (auto* room = UIManager::IfOpen<Lobby_EnterRoomUI>(); room && room->isKicked && isCovered)
        UIManager::GetUI<LobbyTopUI>()->OnClick_Back();
    ClearRoom();
    UIManager::CloseWaiting();
}

void GameServer_ForcedLeaveRoom_Ack(Packet&) {
    // Set before ClearRoom, so that the flag is already up when OnClose runs.
    Room().isKicked = true;
    ClearRoom();
}

void GameServer_GameReady_Ack(Packet& packet) {
    StatusType status{};
    // Two bytes come before the status and are read past; without that, the status would be taken
    // from the first of them.
    packet.Read(Unused<std::uint8_t, 2>(), U8(status));
    Room().GameReady_Ark(status);
}

void GameServer_GameReady_Notice(Packet& packet) {
    const auto [id, status] = packet.Read<std::uint16_t, std::uint8_t>();
    Room().GameReady_Notice(id, static_cast<StatusType>(status));
}

void GameServer_UserLocation_Ack(Packet& packet) {
    // Anything but 0 is a refusal, and the id and slot are read only after a 0.
    if (packet.Read<std::uint8_t>() != 0) {
        UIManager::OpenTextUI(texts::kNotice, kSlotIsRefused);
        return;
    }
    // The message carries the id first, while ChangeSlot_Notice takes the slot first.
    const auto [id, slot] = packet.Read<std::uint16_t, std::uint8_t>();
    Room().ChangeSlot_Notice(slot, id);
}

void GameServer_ChangeMap_Notice(Packet& packet) {
    Room().MapChange_Notice(static_cast<MAP_INDEX>(packet.Read<std::uint8_t>()));
}

void GameServer_ChangeThirdView_Ack(Packet& packet) {
    Room().Change_Room_ThirdOption(packet.Read<bool>());
}

void GameServer_ChangeIntrude_Ack(Packet& packet) {
    Room().Change_Room_IntrudeOption(packet.Read<bool>());
}

void GameServer_ChangeGameType_Ack(Packet& packet) {
    // Read straight into the room record, which has to happen before gameMode() is asked for the
    // mode that the screen is given.
    packet.Read(MyRoom().room_type);
    Room().ModeChange_ACK(MyRoom().gameMode());
}

void GameServer_ChangeVictoryCondition_Ack(Packet& packet) {
    packet.Read(MyRoom().condition);
    Room().ModeConditionChange_ACK(MyRoom().condition);
}

void GameServer_ChangeTeamSwap_Ack(Packet& packet) {
    packet.Read(MyRoom().teamswap);
    Room().ModeOptionChange_ACK(MyRoom().teamswap);
}

void GameServer_PlayTime_Notice(Packet& packet) {
    // Only the record changes here; no screen is told.
    packet.Read(MyRoom().play_time);
}

// The handlers are local to this file, so a new one can be reached only through an entry here.
const LobbyMessages kMessages{
    {QV_LEAVEROOM_ACK, GameServer_LeaveRoom_Ack},
    {QV_FORCEDLEAVEROOM_ACK, GameServer_ForcedLeaveRoom_Ack},
    {QV_GAMEREADY_ACK, GameServer_GameReady_Ack},
    {QV_GAMEREADY_NOTICE, GameServer_GameReady_Notice},
    {QV_USERLOCATION_ACK, GameServer_UserLocation_Ack},
    {QV_CHANGEMAP_NOTICE, GameServer_ChangeMap_Notice},
    {QV_CHANGETHIRDVIEW_ACK, GameServer_ChangeThirdView_Ack},
    {QV_CHANGEINTRUDE_ACK, GameServer_ChangeIntrude_Ack},
    {QV_CHANGEGAMETYPE_ACK, GameServer_ChangeGameType_Ack},
    {QV_CHANGEVICTORYCONDITION_ACK, GameServer_ChangeVictoryCondition_Ack},
    {QV_CHANGETEAMSWAP_ACK, GameServer_ChangeTeamSwap_Ack},
    {QV_PLAYTIME_NOTICE, GameServer_PlayTime_Notice},
};

} // namespace
} // namespace corvane
