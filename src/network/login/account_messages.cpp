// What the game server tells the lobby about the connection and the account itself.

#include "engine/platform/application.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"
#include "network/login/popup_account_withdrawal.h"

namespace corvane {
namespace {

constexpr TextId kForcedOff{2022};

/// Whichever button closes the box, the game ends.
void Callback(bool) {
    Application::Quit();
}

void GameServer_ForcedDisconnectUser_Ack(Packet&) {
    UIManager::OpenTextUI(texts::kNotice, kForcedOff, TextUIType::Netwrok, Callback);
}

void GameServer_Platform_WithDraw_Ack(Packet& packet) {
    UIManager::GetUI<Popup_Account_withdrawal>()->Platform_WithDraw_Ack(packet.Read<std::int32_t>());
}

void GameServer_Platform_Background_Check_Ack(Packet&) {
    MyAccount().background_return_check = false;
}

const LobbyMessages kMessages{
    {QV_FORCEDDISCONNECTUSER_ACK, GameServer_ForcedDisconnectUser_Ack},
    {QV_PLATFORM_WITHDRAW_ACK, GameServer_Platform_WithDraw_Ack},
    {QV_PLATFORM_BACKGROUND_CHECK_ACK, GameServer_Platform_Background_Check_Ack},
};

} // namespace
} // namespace corvane
