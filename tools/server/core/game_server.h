#pragma once

#include "network/wire/codes.h"

#include <string>
#include <vector>

namespace corvane::server {

/// One channel of a game server.
struct Channel {
    std::uint8_t number = 0; ///< Its position in the list, from 1.
    CHANNEL_TYPE type = CHANNEL_TYPE::CT_GENERAL;
    std::uint16_t capacity = 0;
};

/// One of the game servers that a player can choose from.
struct GameServer {
    std::uint16_t number = 0; ///< Its position in the list, from 0.
    eGameServerType type = eGameServerType::Normal;
    std::string address;
    std::uint16_t capacity = 0;
    std::vector<Channel> channels;

    Channel* FindChannel(std::size_t channelNumber) {
        return channelNumber >= 1 && channelNumber <= channels.size() ? &channels[channelNumber - 1] : nullptr;
    }
};

/// Two normal servers and a clan server. All share one port, so each takes a loopback address of its own from
/// `firstAddress` on; none when that is no loopback address.
std::vector<GameServer> MakeGameServers(const std::string& firstAddress);

} // namespace corvane::server
