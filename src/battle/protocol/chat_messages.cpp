// The chat that reaches InGameReceive.

#include "battle/protocol/in_game_receive.h"
#include "network/wire/packet.h"

namespace corvane::inline Tavo {

void InGameReceive::GameServer_QV_ChatinroomAll_ACK(Packet&) {
    // TODO(social): read {u8 kind, nickname, message}; speak and show a radio line of the own team; write the line.
}

void InGameReceive::GameServer_Messager_Ex_Whisper_Ack(Packet&) {
    // TODO(social): keep the whisper in ChattingManager.
}

void InGameReceive::GameServer_Messager_Ex_ClanChatting_Ack(Packet&) {
    // TODO(social): keep a line of kind 1 in ChattingManager::saveClanChatting.
}

} // namespace corvane::inline Tavo
