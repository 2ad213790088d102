// Chat lines. None goes back to its sender, who has drawn it already.

#include "server/features/social/chat.h"

#include "server/feature.h"
#include "server/features/channels.h"

namespace corvane::server {
namespace {

constexpr std::uint8_t kClanLine = 1;

// The hearers may include the sender, who is skipped here, so callers need not take the sender
// out. The name shown is the one the server knows, not one from the packet.
void Relay(const Player& sender, const std::vector<Player*>& hearers, CommandId command, std::uint8_t type,
           const std::string& text) {
    for (Player* hearer : hearers) {
        if (hearer != &sender)
            hearer->Send(command, type, sender.nickname(), text);
    }
}

void TellChannel(Player& player, Packet& packet) {
    const auto [type, text] = packet.Read<std::uint8_t, std::string>();
    Relay(player, OthersInChannelOf(player), QV_CHATINCHANNELALL_ACK, type, text);
}

void TellRoom(Player& player, Packet& packet) {
    const auto [type, text] = packet.Read<std::uint8_t, std::string>();
    Relay(player, PlayersInRoomOf(player), QV_CHATINROOMALL_ACK, type, text);
}

// Having a clan ID is not enough: a grade below GRADE_REGULAR neither sends nor receives clan
// lines.
bool IsClanMember(const Account& account) {
    return !account.clanId.empty() && account.clanGrade >= GradeInClan::GRADE_REGULAR;
}

void TellClan(Player& player, Packet& packet) {
    if (!IsClanMember(player.account))
        return;
    // The client's type byte is dropped, and kClanLine is sent in its place. It must be skipped
    // before the text can be read.
    packet.Skip<std::uint8_t>();
    // A list of its own, so that the filter below leaves the server's players alone.
    std::vector<Player*> clan = player.server.players();
    std::erase_if(clan, [&](const Player* other) {
        return !IsClanMember(other->account) || other->account.clanId != player.account.clanId;
    });
    Relay(player, clan, QV_MESSENGER_EX_ALLCHAT_ACK, kClanLine, packet.ReadText());
}

// An unknown nickname is passed over without an answer, and a whisper to oneself ends in Relay,
// which skips the sender.
void Whisper(Player& player, Packet& packet) {
    const auto [type, nickname, text] = packet.Read<std::uint8_t, std::string, std::string>();
    if (Player* partner = player.server.FindPlayer(nickname))
        Relay(player, {partner}, QV_MESSENGER_EX_WHISPER_ACK, type, text);
}

const Feature kChat("chat", [](Routes& routes) {
    routes.player.On(QV_CHATINCHANNELALL_REQ, TellChannel);
    routes.player.On(QV_CHATINROOMALL_REQ, TellRoom);
    routes.player.On(QV_MESSENGER_EX_ALLCHAT_REQ, TellClan);
    routes.player.On(QV_MESSENGER_EX_WHISPER_REQ, Whisper);
});

} // namespace

void Announce(Server& server, std::string_view text) {
    for (Player* player : server.players())
        player->Send(QV_ENTIREMSG_NOTICE, text);
}

} // namespace corvane::server
