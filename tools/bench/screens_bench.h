#pragma once

#include <string>

namespace corvane::bench {

struct ScreensBench {
    /// Adds every screen's figures to the line.
    bool listsEach = false;

    /// Opens a window, walks to the lobby, opens every screen once and gives the figures as one line of JSON.
    std::string Run() const;
};

} // namespace corvane::bench
