#pragma once

#include "server/features/battle/match.h"

namespace corvane::server {

class Room;

/// Nothing while the room waits, and in training and the tutorial, which the client plays alone.
Match* MatchOf(Room& room);

} // namespace corvane::server
