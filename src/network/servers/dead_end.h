#pragma once

namespace corvane {

/// Why a player who has left a channel cannot reach another.
enum class DeadEnd { Refused, Full };

/// Says so in a box whose button leaves the server and starts over from the title.
void ReportDeadEnd(DeadEnd reason);

} // namespace corvane
