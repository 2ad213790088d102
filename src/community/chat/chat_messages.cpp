// Chat lines and announcements in the lobby, and the answer to a nickname check there.

#include "community/chat/chatting_system.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/login/popup_create_nickname.h"

namespace corvane {
namespace {

// The four chat answers below share this layout and are read in the order type, sender, text. The
// type is looked at for room lines alone.
struct ReceivedLine {
    std::uint8_t type = 0;
    std::string sender;
    std::string text;

    static auto Layout(auto& r) { return Fields(r.type, r.sender, r.text); }
};

/// Nothing while the top bar is closed.
ChattingSystem* Panel() {
    auto* topBar = UIManager::IfOpen<LobbyTopUI>();
    return topBar ? &topBar->chat() : nullptr;
}

// The packet is read before the panel is looked up; with the top bar closed this handler drops the
// line.
void GameServer_ChatinWaitingRoom_Ack(Packet& packet) {
    const auto line = packet.Read<ReceivedLine>();
    if (ChattingSystem* panel = Panel())
        panel->ChattingSet_All(line.sender, line.text);
}

// Battle lines go out with the same room request, but with a scope of 2 to 4 as their type. The
// check for 1 keeps such types out of the lobby's room tab.
void GameServer_ChatinRoomAll_Ack(Packet& packet) {
    const auto line = packet.Read<ReceivedLine>();
    if (ChattingSystem* panel = Panel(); panel && line.type == ChattingSystem::kRoomLine)
        panel->ChattingSet_GameRoom(line.sender, line.text);
}

// The sender's name becomes the key of the conversation.
void GameServer_Messager_Ex_Whisper_Ack(Packet& packet) {
    const auto line = packet.Read<ReceivedLine>();
    if (ChattingSystem* panel = Panel())
        panel->ChattingSet_Whisper(line.sender, line.text);
}

// Lines of this message belong to the clan tab.
void GameServer_Messenger_Ex_AllChat_Ack(Packet& packet) {
    const auto line = packet.Read<ReceivedLine>();
    if (ChattingSystem* panel = Panel())
        panel->ChattingSet_Clan(line.sender, line.text);
}

// A notice carries a bare text without type or sender, and an empty one shows nothing.
void GameServer_EntireMsg_Notice(Packet& packet) {
    const std::string text = packet.ReadText();
    if (auto* topBar = UIManager::IfOpen<LobbyTopUI>(); topBar && !text.empty())
        topBar->CreateNoticeObject(text);
}

// The waiting display is closed whatever the answer is, before the popup handles it.
void GameServer_CheckOverlap_Nickname_Ack(Packet& packet) {
    UIManager::CloseWaiting();
    UIManager::GetUI<Popup_Create_Nickname>()->NicknameCheckAck(packet.Read<bool>());
}

// The handlers are local to this file, so this table is the one way to reach them; a new handler
// needs an entry here.
const LobbyMessages kMessages{
    {QV_CHATINCHANNELALL_ACK, GameServer_ChatinWaitingRoom_Ack},
    {QV_CHATINROOMALL_ACK, GameServer_ChatinRoomAll_Ack},
    {QV_MESSENGER_EX_WHISPER_ACK, GameServer_Messager_Ex_Whisper_Ack},
    {QV_MESSENGER_EX_ALLCHAT_ACK, GameServer_Messenger_Ex_AllChat_Ack},
    {QV_ENTIREMSG_NOTICE, GameServer_EntireMsg_Notice},
    {QV_CHECKOVERLAPNICKNAME_ACK, GameServer_CheckOverlap_Nickname_Ack},
};

} // namespace
} // namespace corvane
