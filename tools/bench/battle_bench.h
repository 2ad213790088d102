#pragma once

#include <cstdint>
#include <string>

namespace corvane::bench {

struct BattleBench {
    /// How many frames each graphics setting is timed for.
    int frames = 240;
    /// The client and the puppets.
    int players = 16;
    /// Times only the simulation.
    bool simulationOnly = false;
    /// Draws the whole run, the title and the lobby too, at this setting alone ("low", "shadows" or "high"), as a
    /// player who chose it; when empty, the battle is drawn at all three in turn after a way in at the shipped options.
    std::string setting;
    /// Saves a picture of each setting, as this followed by "-low.png" and so on.
    std::string shotPrefix;
    /// How often this thread has allocated so far.
    std::uint64_t (*countAllocations)() = nullptr;

    /// Opens a window, runs a firefight in it and gives the figures as one line of JSON.
    std::string Run() const;
    /// Runs this program once for each number of players and gives how the simulation's cost grows.
    static std::string RunScaling(const std::string& program);
};

} // namespace corvane::bench
