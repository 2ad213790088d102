/*
 * Builds the fixed list of game servers from kPlans, giving each the next loopback address and its
 * channels. General channels are added before clan channels, because a channel's number is its
 * place in the list.
 */
#include "server/core/game_server.h"

#include "server/core/sockets.h"

namespace corvane::server {
namespace {

constexpr std::uint16_t kChannelCapacity = 100;

struct Plan {
    eGameServerType type;
    int generalChannels;
    int clanChannels;
};

// The client labels a clan channel with its number minus 11, so eleven others have to come first.
constexpr Plan kPlans[] = {
    {eGameServerType::Normal, 6, 0},
    {eGameServerType::Normal, 6, 0},
    {eGameServerType::Clan, 11, 3},
};

void AddChannels(GameServer& server, int count, CHANNEL_TYPE type) {
    for (int i = 0; i < count; ++i) {
        // On the clan server the general channels become 1 to 11 and the clan channels 12 to 14,
        // which the client labels 1 to 3.
        server.channels.push_back({static_cast<std::uint8_t>(server.channels.size() + 1), type, kChannelCapacity});
        server.capacity += kChannelCapacity;
    }
}

} // namespace

std::vector<GameServer> MakeGameServers(const std::string& firstAddress) {
    std::vector<GameServer> servers;
    for (const Plan& plan : kPlans) {
        const auto number = static_cast<std::uint16_t>(servers.size());
        const std::optional<std::string> address = LoopbackAddress(firstAddress, number);
        // One unusable address empties the whole list, which Server::OpenSockets reports as an
        // error.
        if (!address)
            return {};
        GameServer& server = servers.emplace_back(GameServer{.number = number, .type = plan.type, .address = *address});
        AddChannels(server, plan.generalChannels, CHANNEL_TYPE::CT_GENERAL);
        AddChannels(server, plan.clanChannels, CHANNEL_TYPE::CT_CLAN_CHANNEL);
    }
    return servers;
}

} // namespace corvane::server
