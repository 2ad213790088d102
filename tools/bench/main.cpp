/*
 * Counts the heap allocations of this program and runs one of three benchmarks, chosen by
 * subcommand, then prints the text it returns. The options are bound straight to fields of the two
 * bench objects, so both must exist before the parse, and Run may read them only after it.
 * Overridden settings are applied between the two.
 */
#include "bench/battle_bench.h"
#include "bench/screens_bench.h"
#include "engine/core/settings.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

// One count for each thread, so it needs no lock, and a reader sees only what its own thread has
// allocated.
thread_local std::uint64_t allocationCount = 0;

} // namespace

// Replaced in this program alone, to count. Not inlined, or the compiler takes each pair for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    // malloc may answer a request for 0 bytes with null, which would pass here for a lack of
    // memory, so at least 1 byte is asked for.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc{};
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    using namespace corvane;
    CLI::App app{"Measures the game and prints one line of JSON."};
    // Set before the subcommands are added, since they inherit the fallthrough: --set may then
    // also follow the subcommand's name.
    app.require_subcommand(1)->fallthrough();
    std::vector<std::string> settings;
    // Without the limit, one --set would go on taking the words after it as more values.
    app.add_option("--set", settings, "KEY=VALUE: overrides a setting")->allow_extra_args(false);

    bench::BattleBench battle{.countAllocations = [] { return allocationCount; }};
    CLI::App* command = app.add_subcommand("battle", "A 16-player firefight in the real game; it needs a display");
    command->add_option("--frames", battle.frames, "Frames to time for each setting")->check(CLI::PositiveNumber);
    command->add_option("--shots", battle.shotPrefix, "Saves a picture of each setting as PREFIX-NAME.png");
    command->add_option("--players", battle.players, "Players in the room, from 2 to 16")->check(CLI::Range(2, 16));
    command
        ->add_option("--setting", battle.setting,
                     "Draws everything, the lobby too, at this setting alone, stored as a player would")
        ->check(CLI::IsMember({"low", "shadows", "high"}));
    command->add_flag("--simulation-only", battle.simulationOnly, "Times only the simulation");
    CLI::App* scaling = app.add_subcommand("scaling", "The simulation's cost from 2 to 16 players; it needs a display");
    bench::ScreensBench tour;
    CLI::App* screens = app.add_subcommand("screens", "The start to the title, and each screen's first opening");
    screens->add_flag("--each", tour.listsEach, "Gives every screen's opening, by the clock and on the game thread");
    screens->add_option(
        "--shots", tour.shotPrefix,
        "Saves a picture of each screen's first opening as PREFIX-NAME.png; the frames after it are then "
        "slower");
    CLI11_PARSE(app, argc, argv);

    Settings::OverrideOrExit(settings);
    if (scaling->parsed())
        std::cout << bench::BattleBench::RunScaling(std::filesystem::read_symlink("/proc/self/exe")) << '\n';
    else
        std::cout << (screens->parsed() ? tour.Run() : battle.Run()) << '\n';
}
