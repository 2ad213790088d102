#pragma once

#include <cstddef>

// What entering a server and entering a channel have in common.
namespace corvane {

/// The account counts as being in that channel from the request on.
void RequestChannelEntry(std::size_t channelNumber);

/// False, with a message, for a player who is no full member of a clan.
bool CheckClanMembership();

} // namespace corvane
