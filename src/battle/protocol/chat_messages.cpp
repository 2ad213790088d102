// The chat that reaches InGameReceive. A battle shows only its room's lines, and keeps the others for the lobby.

#include "battle/character/character.h"
#include "battle/protocol/in_game_receive.h"
#include "battle/protocol/network_ingame.h"
#include "battle_scene/hud/in_game_ui.h"
#include "battle_scene/voice/text_to_speech_ui.h"
#include "battle_scene/voice/tts_manager.h"
#include "community/chat/chatting_manager.h"
#include "community/chat/chatting_system.h"
#include "network/wire/packet.h"

namespace corvane::inline Tavo {
namespace {

constexpr std::uint8_t kClanLine = 1;
constexpr std::uint8_t kRedRadio = 7;
constexpr std::uint8_t kBlueRadio = 8;

// True only for the radio of the player's own team: kind 7 passes for a red player and fails for a
// blue one. Without an own character no line counts as own radio.
bool IsOwnRadio(std::uint8_t kind) {
    const Character* me = Network_Ingame::MyCharacter;
    return me && ((kind == kRedRadio && me->GetTeamFlag() == eTEAMFLAG::REDTEAM) ||
                  (kind == kBlueRadio && me->GetTeamFlag() == eTEAMFLAG::BLUETEAM));
}

} // namespace

void InGameReceive::GameServer_QV_ChatinroomAll_ACK(Packet& packet) {
    const auto [kind, nickname, message] = packet.Read<std::uint8_t, std::string, std::string>();
    // Radio of the own team is spoken and shown in a bubble on top of the normal chat line.
    // Speaker, bubble and HUD are each optional, and a missing one does not hold up the others.
    if (IsOwnRadio(kind)) {
        if (const TTSManager* speaker = TTSManager::Instance())
            speaker->Speak(message);
        if (TextToSpeechUI* bubble = TextToSpeechUI::current())
            bubble->ShowTTSMsg("[" + nickname + "] " + message);
    }
    if (InGameUI* hud = InGameUI::current())
        hud->chattingSystem->IngameChattingWrite(kind, nickname, message);
}

void InGameReceive::GameServer_Messager_Ex_Whisper_Ack(Packet& packet) {
    // The leading byte is not used, but it has to be passed over to reach the two strings.
    packet.Skip<std::uint8_t>();
    const auto [sender, message] = packet.Read<std::string, std::string>();
    ChattingManager& chat = ChattingManager::instance();
    // Indexing creates the list at a sender's first whisper.
    chat.saveWhispers[sender].push_back({sender, message});
    // Each sender is listed once, in the order of first whispers: three whispers from one sender
    // make three saved lines but one entry here.
    if (std::ranges::count(chat.IngameDuringWhisper, sender) == 0)
        chat.IngameDuringWhisper.push_back(sender);
}

void InGameReceive::GameServer_Messager_Ex_ClanChatting_Ack(Packet& packet) {
    const auto [kind, nickname, message] = packet.Read<std::uint8_t, std::string, std::string>();
    // Lines of any other kind are dropped without being saved.
    if (kind == kClanLine)
        ChattingManager::instance().saveClanChatting.push_back({nickname, message});
}

} // namespace corvane::inline Tavo
