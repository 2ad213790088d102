#include "bench/battle_bench.h"

#include "battle/camera/player_camera.h"
#include "bench/firefight.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/render/bloom.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/light.h"
#include "engine/ui/window.h"
#include "support/scratch_folder.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

namespace corvane::bench {
namespace {

using Clock = std::chrono::steady_clock;

/// Long enough for shaders to be built and lists to reach their size.
constexpr int kWarmUpFrames = 30;
constexpr int kSimulatedFrames = 1000;
constexpr double kKilobytesPerMegabyte = 1024;

struct Setting {
    const char* name;
    GraphicsQuality quality;
    Shadows shadows;
    bool bloom;
};

constexpr Setting kLow{"low", {GraphicsQuality::kMaxTextureLimit, 0}, Shadows::None, false};
constexpr Setting kWithShadows{"shadows", {0, 0}, Shadows::Hard, false};
constexpr Setting kHigh{"high", {0, GraphicsQuality::kAntiAliasingSamples}, Shadows::Soft, true};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// What the client's share of some frames took.
struct Cost {
    double seconds = 0;
    std::uint64_t allocations = 0;
};

Cost Play(Firefight& fight, int frames, const BattleBench& bench) {
    Cost cost;
    for (int frame = 0; frame < frames; ++frame) {
        fight.PlayOthers();
        const std::uint64_t allocatedBefore = bench.countAllocations();
        const Clock::time_point start = Clock::now();
        fight.PlayClient();
        Window::Draw();
        cost.seconds += SecondsSince(start);
        cost.allocations += bench.countAllocations() - allocatedBefore;
    }
    return cost;
}

Cost Measure(Firefight& fight, const Setting& setting, const BattleBench& bench) {
    GraphicsQuality::current() = setting.quality;
    const Ref<Object> sun{World::Find("Sun")};
    sun->GetComponent<Light>()->shadows.kind = setting.shadows;
    Character::Player->_PlayerCamera->object().GetOrAddComponent<Bloom>().SetEnabled(setting.bloom);
    Play(fight, kWarmUpFrames, bench);
    const Cost cost = Play(fight, bench.frames, bench);
    if (!bench.shotPrefix.empty())
        Window::SaveScreenshot(fmt::format("{}-{}.png", bench.shotPrefix, setting.name));
    return cost;
}

/// Sorted.
std::vector<double> SimulationMilliseconds(Firefight& fight) {
    std::vector<double> times(kSimulatedFrames);
    for (double& time : times) {
        fight.PlayOthers();
        const Clock::time_point start = Clock::now();
        fight.PlayClient();
        time = SecondsSince(start) * std::milli::den;
    }
    std::ranges::sort(times);
    return times;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

} // namespace

std::string BattleBench::Run() const {
    Settings::OverrideOrExit(std::array{"data_dir=" + ScratchFolder()});
    Random::Seed(1);
    Firefight fight;

    const Cost low = Measure(fight, kLow, *this);
    const Cost withShadows = Measure(fight, kWithShadows, *this);
    const Cost high = Measure(fight, kHigh, *this);
    const std::vector<double> times = SimulationMilliseconds(fight);

    return fmt::format(R"({{"fps_low": {:.1f}, "fps_shadows": {:.1f}, "fps_high": {:.1f}, "sim_ms_p50": {:.3f}, )"
                       R"("sim_ms_p99": {:.3f}, "allocations_per_frame": {:.1f}, "rss_mb": {:.0f}}})",
                       frames / low.seconds, frames / withShadows.seconds, frames / high.seconds,
                       times[times.size() / 2], times[times.size() * 99 / 100],
                       static_cast<double>(withShadows.allocations) / frames, PeakMegabytes());
}

} // namespace corvane::bench
