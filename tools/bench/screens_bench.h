#pragma once

#include <string>

namespace corvane::bench {

struct ScreensBench {
    /// Opens a window, walks to the lobby, opens every screen once and gives the figures as one line of JSON.
    std::string Run() const;
};

} // namespace corvane::bench
