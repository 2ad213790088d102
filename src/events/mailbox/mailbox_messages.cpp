// The mailbox's list and receive answers, the unread count that the tutorial's reward changes, and the inquiry's.

#include "events/mailbox/lobby_mail_ui.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"
#include "lobby/top_bar/lobby_top_ui.h"

namespace corvane {
namespace {

void GameServer_Platform_Mail_Info_Ack(Packet& packet) {
    auto* screen = UIManager::GetUI<LobbyMailUI>();
    // The rows are filled before the screen opens, so it appears with the new list; OnOpen does
    // not touch the rows.
    screen->Mail_Info_Ack(packet.ReadList<std::uint16_t, QV_MAILBOX>());
    // A screen that is already open is only refreshed, as happens when a list arrives after a mail
    // was received.
    if (!UIManager::IsOpen<LobbyMailUI>()) {
        // The top bar may not exist yet, so it is looked up and checked first.
        if (auto* topBar = UIManager::FindUI<LobbyTopUI>())
            topBar->CloseUI(eUItype::LobbyMailUI);
        UIManager::OpenUI(eUItype::LobbyMailUI);
    }
}

void GameServer_Platform_Mail_Recive_Ack(Packet& packet) {
    UIManager::GetUI<LobbyMailUI>()->Mail_Recive_Ack(packet.Read<std::int32_t>());
}

void GameServer_Platform_Tutorial_Reward_Ack(Packet&) {
    // The answer's contents are not read; it only prompts a new mail check.
    LobbyTopUI::SendMailCheck();
}

const LobbyMessages kMessages{
    {QV_PLATFORM_MAIL_INFO_ACK, GameServer_Platform_Mail_Info_Ack},
    {QV_PLATFORM_MAIL_RECIVE_ACK, GameServer_Platform_Mail_Recive_Ack},
    {QV_PLATFORM_TUTORIAL_REWARD_ACK, GameServer_Platform_Tutorial_Reward_Ack},
};

} // namespace
} // namespace corvane
