#pragma once

#include <string>

namespace corvane::bench {

struct ScreensBench {
    /// Adds every screen's figures to the line.
    bool listsEach = false;
    /// Saves a picture of each screen's first opening as PREFIX-NAME.png, after its frame is timed.
    std::string shotPrefix;

    /// Opens a window, walks to the lobby, opens every screen once and gives the figures as one line of JSON.
    std::string Run() const;
};

} // namespace corvane::bench
