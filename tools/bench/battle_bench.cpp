#include "bench/battle_bench.h"

#include "battle/camera/player_camera.h"
#include "bench/firefight.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/render/bloom.h"
#include "engine/render/frame_counts.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/light.h"
#include "engine/ui/window.h"
#include "foundation/options/game_optione.h"
#include "support/scratch_folder.h"

#include <fmt/format.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

namespace corvane::bench {
namespace {

using Clock = std::chrono::steady_clock;

/// Long enough for shaders to be built and lists to reach their size.
constexpr int kWarmUpFrames = 30;
constexpr int kSimulatedFrames = 1000;
constexpr double kKilobytesPerMegabyte = 1024;
/// A hitch that an event causes shows within this many frames of it.
constexpr int kFramesAfterAnEvent = 15;
/// Frames counted after each setting's timed ones, which counting slows.
constexpr int kCountedFrames = 10;

struct Setting {
    const char* name;
    GraphicsQuality quality;
    Shadows shadows;
    bool bloom;
};

constexpr Setting kLow{"low", {GraphicsQuality::kMaxTextureLimit, 0}, Shadows::None, false};
constexpr Setting kWithShadows{"shadows", {0, 0}, Shadows::Hard, false};
constexpr Setting kHigh{"high", {0, GraphicsQuality::kAntiAliasingSamples}, Shadows::Soft, true};
constexpr std::array kSettings{kLow, kWithShadows, kHigh};

/// Stores the options of a player who chose the setting, so that the title and the lobby are drawn at it too.
void StoreAsChosen(const Setting& setting) {
    Game_Optione& options = Game_Optione::instance();
    options.TextureQullityValue.Set(GraphicsQuality::kMaxTextureLimit - setting.quality.textureLimit);
    options.TexturefillterValue.Set(setting.quality.antiAliasing > 0 ? 1 : 0);
    options.ShdowEffectValue.Set(setting.shadows != Shadows::None ? 1 : 0);
    options.BloomEffectValue.Set(setting.bloom ? 1 : 0);
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// What the client's share of some frames took.
struct Cost {
    double seconds = 0;
    /// Processor time of the game's thread, and of the whole process (the rasteriser's threads included).
    double threadSeconds = 0;
    double processSeconds = 0;
    std::uint64_t allocations = 0;
};

double ProcessorSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

Cost Play(Firefight& fight, int frames, const BattleBench& bench) {
    Cost cost;
    for (int frame = 0; frame < frames; ++frame) {
        fight.PlayOthers();
        const std::uint64_t allocatedBefore = bench.countAllocations();
        const double threadBefore = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
        const double processBefore = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const Clock::time_point start = Clock::now();
        fight.PlayClient();
        Window::Draw();
        cost.seconds += SecondsSince(start);
        cost.threadSeconds += ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore;
        cost.processSeconds += ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
        cost.allocations += bench.countAllocations() - allocatedBefore;
    }
    return cost;
}

void Apply(const Setting& setting) {
    GraphicsQuality::current() = setting.quality;
    const Ref<Object> sun{World::Find("Sun")};
    sun->GetComponent<Light>()->shadows.kind = setting.shadows;
    Character::Player->_PlayerCamera->object().GetOrAddComponent<Bloom>().SetEnabled(setting.bloom);
}

/// Draws, triangles and pixels a frame, as JSON: in all, then by kind as [draws, triangles, pixels, triangles of draws
/// that wrote no pixel, distinct vertices named, vertices shaded]. Pixels are in screens' worth: 1 is as many as the
/// window has; vertices shaded are 0 where the driver does not count them.
std::string Describe(const FrameCounts& counts, int frames, int samplesPerPixel) {
    const Vec2 pixels = Window::pixelSize();
    const double screen = static_cast<double>(pixels.x) * pixels.y * samplesPerPixel * frames;
    const auto perFrame = [&](std::uint64_t count) { return static_cast<double>(count) / frames; };
    const auto tally = [&](const FrameCounts::Tally& tally) {
        return fmt::format("[{:.1f}, {:.0f}, {:.3f}, {:.0f}, {:.0f}, {:.0f}]", perFrame(tally.draws),
                           perFrame(tally.triangles), static_cast<double>(tally.samples) / screen,
                           perFrame(tally.unseenTriangles), perFrame(tally.vertices), perFrame(tally.shadedVertices));
    };
    constexpr std::array<const char*, kDrawKinds> kNames{"scenery",      "figures", "weapons",
                                                         "first_person", "effects", "sky"};
    const FrameCounts::Tally seen = counts.seen();
    std::string text = fmt::format(
        R"({{"draws": {:.1f}, "triangles": {:.0f}, "pixels": {:.3f}, "unseen": {:.0f}, "vertices": {:.0f}, "shaded": {:.0f})",
        perFrame(seen.draws), perFrame(seen.triangles), static_cast<double>(seen.samples) / screen,
        perFrame(seen.unseenTriangles), perFrame(seen.vertices), perFrame(seen.shadedVertices));
    for (std::size_t kind = 0; kind < kDrawKinds; ++kind)
        text += fmt::format(R"(, "{}": {})", kNames.at(kind), tally(counts.colorPass.at(kind)));
    return text + fmt::format(R"(, "shadows": {}}})", tally(counts.shadowPasses));
}

/// A line of /proc/self/status in kilobytes, such as "RssAnon", as megabytes.
double StatusMegabytes(std::string_view field) {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::strtod(line.c_str() + field.size() + 1, nullptr) / kKilobytesPerMegabyte;
    }
    return 0;
}

/// Starts the kernel's count of the most memory resident anew, so that VmHWM tells a stretch's own peak.
void ResetPeakResident() {
    std::ofstream{"/proc/self/clear_refs"} << "5";
}

/// How long a setting's frames took, and what they drew.
struct Measured {
    Cost cost;
    std::string counts;
    /// The most memory resident from the setting's start to the end of its timed frames.
    double peakMegabytes = 0;
};

Measured Measure(Firefight& fight, const Setting& setting, const BattleBench& bench) {
    Apply(setting);
    Play(fight, kWarmUpFrames, bench);
    const Cost cost = Play(fight, bench.frames, bench);
    if (!bench.shotPrefix.empty())
        Window::SaveScreenshot(fmt::format("{}-{}.png", bench.shotPrefix, setting.name));
    // Counting waits for every pass's pixels, and the rasteriser then holds more than in play; what those frames
    // hold is left out of the peak, as their time is left out of the frames a second.
    const double peakMegabytes = StatusMegabytes("VmHWM");
    FrameCounts counts;
    FrameCounts::counting = &counts;
    Play(fight, kCountedFrames, bench);
    FrameCounts::counting = nullptr;
    ResetPeakResident();
    const int samples = setting.quality.antiAliasing > 0 ? GraphicsQuality::kAntiAliasingSamples : 1;
    const double perFrame = static_cast<double>(std::milli::den) / bench.frames;
    return {cost,
            fmt::format(R"({{"thread_ms": {:.2f}, "cpu_ms": {:.2f}, {})", cost.threadSeconds * perFrame,
                        cost.processSeconds * perFrame, Describe(counts, kCountedFrames, samples).substr(1)),
            peakMegabytes};
}

double Median(std::vector<double> times) {
    std::ranges::nth_element(times, times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2));
    return times[times.size() / 2];
}

/// The slowest drawn frame from an event's frame to a few after it, in milliseconds, by the frame that the fight
/// counts.
struct FirstTimes {
    std::map<int, double> byFrame;

    double WorstAround(int frame) const {
        double worst = 0;
        for (int after = frame; after < frame + kFramesAfterAnEvent; ++after) {
            if (const auto found = byFrame.find(after); found != byFrame.end())
                worst = std::max(worst, found->second);
        }
        return worst;
    }
};

/// The first frames of the battle, drawn, through the first shots, death, grenade and blast.
FirstTimes PlayTheFirstEvents(Firefight& fight, const Setting& setting) {
    Apply(setting);
    FirstTimes times;
    while (fight.frame() < Firefight::kFirstBlast + kFramesAfterAnEvent) {
        fight.PlayOthers();
        const Clock::time_point start = Clock::now();
        fight.PlayClient();
        Window::Draw();
        times.byFrame[fight.frame()] = SecondsSince(start) * std::milli::den;
    }
    return times;
}

/// Frames without drawing, in milliseconds by the clock and of the game's thread's processor time, each sorted. The
/// second holds still on a busy machine, where the clock counts the time that other work took the core.
struct SimulationTimes {
    std::vector<double> clock;
    std::vector<double> thread;

    static double P50(const std::vector<double>& times) { return times[times.size() / 2]; }
    static double P99(const std::vector<double>& times) { return times[times.size() * 99 / 100]; }
};

SimulationTimes SimulationMilliseconds(Firefight& fight) {
    SimulationTimes times{std::vector<double>(kSimulatedFrames), std::vector<double>(kSimulatedFrames)};
    for (int frame = 0; frame < kSimulatedFrames; ++frame) {
        fight.PlayOthers();
        const double threadBefore = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
        const Clock::time_point start = Clock::now();
        fight.PlayClient();
        times.clock[frame] = SecondsSince(start) * std::milli::den;
        times.thread[frame] = (ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore) * std::milli::den;
    }
    std::ranges::sort(times.clock);
    std::ranges::sort(times.thread);
    return times;
}

} // namespace

std::string BattleBench::Run() const {
    Settings::OverrideOrExit(std::array{"data_dir=" + ScratchFolder()});
    Random::Seed(1);
    std::vector<Setting> settings{kSettings.begin(), kSettings.end()};
    if (!setting.empty()) {
        std::erase_if(settings, [&](const Setting& each) { return each.name != setting; });
        if (settings.empty())
            return fmt::format(R"({{"error": "no setting is called {}"}})", setting);
        StoreAsChosen(settings.front());
    }
    Firefight fight{players - 1};
    if (simulationOnly) {
        const SimulationTimes times = SimulationMilliseconds(fight);
        return fmt::format(
            R"({{"players": {}, "sim_ms_p50": {:.3f}, "sim_ms_p99": {:.3f}, "sim_thread_ms_p50": {:.3f}}})", players,
            SimulationTimes::P50(times.clock), SimulationTimes::P99(times.clock), SimulationTimes::P50(times.thread));
    }

    // What the lobby and the way in held is not the battle's.
    const double wayInMegabytes = StatusMegabytes("VmHWM");
    ResetPeakResident();
    const FirstTimes first = PlayTheFirstEvents(fight, settings.front());
    std::vector<double> steady;
    for (const auto& [frame, milliseconds] : first.byFrame) {
        if (frame > kWarmUpFrames)
            steady.push_back(milliseconds);
    }
    std::vector<Measured> measured;
    for (const Setting& each : settings)
        measured.push_back(Measure(fight, each, *this));
    const SimulationTimes times = SimulationMilliseconds(fight);

    // The simulation's frames are left out: they begin as the last counted frames end, whose queries and binned passes
    // are still resident, and they draw nothing.
    double battleMegabytes = 0;
    std::string framesASecond;
    std::string peaks;
    std::string counts;
    for (std::size_t index = 0; index < settings.size(); ++index) {
        const char* name = settings[index].name;
        const Measured& each = measured[index];
        battleMegabytes = std::max(battleMegabytes, each.peakMegabytes);
        framesASecond += fmt::format(R"("fps_{}": {:.1f}, )", name, frames / each.cost.seconds);
        peaks += fmt::format(R"("rss_{}_mb": {:.0f}, )", name, each.peakMegabytes);
        counts += fmt::format(R"(, "frame_{}": {})", name, each.counts);
    }
    // Allocations a frame are the first shadowed setting's, where one is drawn.
    const auto shadowed =
        std::ranges::find_if(settings, [](const Setting& each) { return each.shadows != Shadows::None; });
    const Measured& allocating = shadowed == settings.end() ? measured.front() : measured[shadowed - settings.begin()];

    return fmt::format(
        R"({{{}"sim_ms_p50": {:.3f}, "sim_ms_p99": {:.3f}, "sim_thread_ms_p50": {:.3f}, "allocations_per_frame": {:.1f}, )"
        R"("rss_mb": {:.0f}, "rss_way_in_mb": {:.0f}, "rss_battle_mb": {:.0f}, {}"rss_anon_mb": {:.0f}, )"
        R"("rss_file_mb": {:.0f}, "frame_ms_p50_{}": {:.1f}, "first_frame_ms": {:.1f}, "first_puppet_shot_ms": {:.1f}, )"
        R"("first_client_shot_ms": {:.1f}, "first_death_ms": {:.1f}, "first_grenade_ms": {:.1f}, )"
        R"("first_blast_ms": {:.1f}{}}})",
        framesASecond, SimulationTimes::P50(times.clock), SimulationTimes::P99(times.clock),
        SimulationTimes::P50(times.thread), static_cast<double>(allocating.cost.allocations) / frames,
        std::max(wayInMegabytes, battleMegabytes), wayInMegabytes, battleMegabytes, peaks, StatusMegabytes("RssAnon"),
        StatusMegabytes("RssFile"), settings.front().name, Median(steady), first.byFrame.begin()->second,
        first.WorstAround(Firefight::kFirstPuppetShot), first.WorstAround(Firefight::kFirstClientShot),
        first.WorstAround(Firefight::kFirstDeath), first.WorstAround(Firefight::kFirstGrenade),
        first.WorstAround(Firefight::kFirstBlast), counts);
}

std::string BattleBench::RunScaling(const std::string& program) {
    std::string lines;
    double costOfTwo = 0;
    for (const int players : {2, 4, 8, 12, 16}) {
        // The program is this one, and every argument is a number.
        const std::string command = fmt::format("'{}' battle --simulation-only --players {}", program, players);
        std::unique_ptr<FILE, int (*)(FILE*)> pipe{popen(command.c_str(), "r"), pclose};
        std::string output;
        for (std::array<char, 512> chunk{}; pipe && std::fgets(chunk.data(), chunk.size(), pipe.get());)
            output += chunk.data();
        constexpr std::string_view kKey = R"("sim_ms_p50": )";
        const std::size_t at = output.find(kKey);
        const double p50 = at == std::string::npos ? 0 : std::strtod(output.c_str() + at + kKey.size(), nullptr);
        if (players == 2)
            costOfTwo = p50;
        lines +=
            fmt::format(R"({}{{"players": {}, "sim_ms_p50": {:.3f}, "per_player_vs_two": {:.2f}}})",
                        lines.empty() ? "" : ", ", players, p50, costOfTwo > 0 ? p50 / players / (costOfTwo / 2) : 0.0);
    }
    return "[" + lines + "]";
}

} // namespace corvane::bench
