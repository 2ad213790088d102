#pragma once

#include "network/wire/records.h"

namespace corvane::server {

class Player;

/// How the others in the channel see a player.
QV_CHANNELUSER ChannelUserOf(Player& player);

/// Everybody in the player's channel but the player.
std::vector<Player*> OthersInChannelOf(const Player& player);

/// Everybody in the player's room, the player included; nobody outside a room.
std::vector<Player*> PlayersInRoomOf(const Player& player);

} // namespace corvane::server
