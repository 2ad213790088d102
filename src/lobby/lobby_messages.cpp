// The notices that change what the main page and the top bar show.

#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/network_lobby.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"

namespace corvane {
namespace {

// The new rank goes in before anything is redrawn, since UserInfoSetting reads the account itself
// while ResultSetting_Rank needs both the old and the new value.
void GameServer_IncreaseClass_Notice(Packet& packet) {
    LobbyUserData& account = MyAccount();
    const int before = std::exchange(account.rank, packet.Read<std::int32_t>());
    UIManager::GetUI<Lobby_MainUI>()->UserInfoSetting();
    auto* roomScreen = UIManager::GetUI<Lobby_EnterRoomUI>();
    roomScreen->ResultSetting_Rank(before, account.rank);
    // The room's list has its own copy of the rank, so the player's entry, found by nickname, must
    // be updated too. Without a match nothing more is redrawn.
    for (auto& [id, member] : MyRoom().room_userdata) {
        if (member.nickname == account.nick) {
            member.rank = static_cast<std::uint8_t>(account.rank);
            roomScreen->UserData_Change(member);
            break;
        }
    }
}

void GameServer_CheckBalnce_Ack(Packet& packet) {
    packet.Read(MyAccount().cash);
    // The cash is stored even without a top bar; only the redraw depends on one.
    if (auto* topBar = UIManager::FindUI<LobbyTopUI>())
        topBar->UpdateMoney();
}

void GameServer_Platform_Mail_Check_Ack(Packet& packet) {
    // Without a top bar the number stays unread in the packet.
    if (auto* topBar = UIManager::FindUI<LobbyTopUI>())
        topBar->UpdateMailCheck(packet.Read<std::int32_t>());
}

const LobbyMessages kMessages{
    {QV_INCREASECLASS_NOTICE, GameServer_IncreaseClass_Notice},
    {QV_CHECKBALANCE_ACK, GameServer_CheckBalnce_Ack},
    {QV_PLATFORM_MAIL_CHECK_ACK, GameServer_Platform_Mail_Check_Ack},
};

} // namespace
} // namespace corvane
