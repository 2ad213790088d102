#pragma once

namespace corvane {

/// Signs out of the platform, forgets the stored sign-in, leaves the game server and returns to the title.
void LogOut();

} // namespace corvane
