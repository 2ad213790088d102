#include "bench/battle_bench.h"

#include "bench/skirmish.h"
#include "engine/platform/application.h"
#include "engine/render/bloom.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/light.h"
#include "engine/ui/window.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

namespace corvane::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSoldiers = 16;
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

void Play(Skirmish& skirmish, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Application::ProcessEvents();
        skirmish.Step();
        Window::Draw();
    }
}

double FramesPerSecond(Skirmish& skirmish, const Setting& setting, const BattleBench& bench) {
    GraphicsQuality::current() = setting.quality;
    skirmish.sun().shadows.kind = setting.shadows;
    skirmish.camera().object().GetOrAddComponent<Bloom>().SetEnabled(setting.bloom);
    Play(skirmish, kWarmUpFrames);
    const Clock::time_point start = Clock::now();
    Play(skirmish, bench.frames);
    const double rate = bench.frames / SecondsSince(start);
    if (!bench.shotPrefix.empty())
        Window::SaveScreenshot(fmt::format("{}-{}.png", bench.shotPrefix, setting.name));
    return rate;
}

/// Sorted.
std::vector<double> SimulationMilliseconds(Skirmish& skirmish) {
    std::vector<double> times(kSimulatedFrames);
    for (double& time : times) {
        const Clock::time_point start = Clock::now();
        skirmish.Step();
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
    const Application application{Application::Display::Real};
    const Window window{kWidth, kHeight};
    Skirmish skirmish{kSoldiers};

    const double low = FramesPerSecond(skirmish, kLow, *this);
    const double withShadows = FramesPerSecond(skirmish, kWithShadows, *this);
    const std::uint64_t allocatedBefore = countAllocations();
    Play(skirmish, kWarmUpFrames);
    const double allocations = static_cast<double>(countAllocations() - allocatedBefore) / kWarmUpFrames;
    const double high = FramesPerSecond(skirmish, kHigh, *this);
    const std::vector<double> times = SimulationMilliseconds(skirmish);

    return fmt::format(R"({{"fps_low": {:.1f}, "fps_shadows": {:.1f}, "fps_high": {:.1f}, "sim_ms_p50": {:.3f}, )"
                       R"("sim_ms_p99": {:.3f}, "allocations_per_frame": {:.1f}, "rss_mb": {:.0f}}})",
                       low, withShadows, high, times[times.size() / 2], times[times.size() * 99 / 100], allocations,
                       PeakMegabytes());
}

} // namespace corvane::bench
