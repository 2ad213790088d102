#include "bench/screens_bench.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/ui/window.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "support/lobby_journey.h"
#include "support/scratch_folder.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace corvane::bench {
namespace {

using Clock = std::chrono::steady_clock;

/// Frames after a screen is closed, so that its closing is not counted to the next.
constexpr int kFramesAfterClosing = 2;
/// A second at 60 frames a second: the least that a player looks at the lobby before choosing where to go.
constexpr int kFramesInTheLobby = 60;
/// How many of the slowest openings are listed.
constexpr std::size_t kSlowestListed = 5;

/// Seconds since the machine started, on the clock the kernel stamps processes with.
double BootSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// The processor time of the calling thread, which the game's is; it counts what the frame did and not how long other
/// programs held the processor.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// When this process started, on the same clock; to a tick of the kernel (usually 10 ms).
double ProcessStartSeconds() {
    std::ifstream file{"/proc/self/stat"};
    const std::string stat{std::istreambuf_iterator<char>{file}, {}};
    // The name in parentheses may hold blanks; the fields after it are plain. The start is field 22.
    std::istringstream fields{stat.substr(stat.rfind(')') + 2)};
    std::string field;
    for (int index = 3; index < 22; ++index)
        fields >> field;
    unsigned long long ticks = 0;
    fields >> ticks;
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string_view FolderOf(eUItype type) {
    if (UIManager::IsLobbyUI(type))
        return "Lobby";
    return UIManager::IsPopUpUI(type) ? "PopUp" : "RUI";
}

/// Every screen with a template, but those of a battle and the room's own, which need a room to open in.
bool IsTouredScreen(eUItype type) {
    const std::string_view name = NameOf(type);
    return !name.ends_with("_Begin") && !name.ends_with("_End") && !UIManager::IsInGameUI(type) &&
           type != eUItype::Lobby_WaitingRoomUI &&
           Resources::Find(fmt::format("UI/{}/{}", FolderOf(type), name), ".qml", Need::Optional);
}

/// The real client walks from its start to the lobby, every frame drawn; then it opens each screen it has not shown
/// yet, one a frame. A screen's first opening costs the frame in which it first appears, drawing included. A screen
/// that a scene brings appears behind the loading screen, and its frame counts as that scene's loading.
class Tour final : public LobbyJourney {
public:
    explicit Tour(std::string shotPrefix) : shotPrefix_{std::move(shotPrefix)} {
        afterFrame = [this] { EndFrame(); };
    }

    void Play() {
        EnterLobby();
        Step(kFramesInTheLobby);
        for (int value = 1; value < static_cast<int>(eUItype::RUI_End); ++value) {
            const auto type = static_cast<eUItype>(value);
            if (!IsTouredScreen(type) || opening_.contains(std::string{NameOf(type)}))
                continue;
            touring_ = NameOf(type);
            frameStart_ = Clock::now();
            frameThreadStart_ = ThreadMilliseconds();
            UIManager::OpenUI(type);
            Step();
            if (!shotPrefix_.empty()) {
                if (const std::string shot = fmt::format("{}-{}.png", shotPrefix_, touring_);
                    !Window::SaveScreenshot(shot))
                    Log::Warning("the picture {} could not be saved", shot);
                // The picture's saving is not the next frame's.
                frameStart_ = Clock::now();
                frameThreadStart_ = ThreadMilliseconds();
            }
            touring_ = {};
            UIManager::CloseUI(type);
            // Screens opened out of their way may leave a message, which would lie over the next.
            UIManager::CloseUI(eUItype::TextUI);
            Step(kFramesAfterClosing);
        }
    }

    /// The usual frame outside loading, drawing included, for comparison.
    double MedianFrameMilliseconds() {
        std::ranges::nth_element(frames_, frames_.begin() + static_cast<std::ptrdiff_t>(frames_.size() / 2));
        return frames_[frames_.size() / 2];
    }

    double titleMilliseconds = 0;
    /// The slowest frame in which a scene was loading or first shown.
    double sceneMilliseconds = 0;
    /// The slowest of the others that opened no screen for the first time, where a hitch of the making ahead would
    /// show.
    double otherFrameMilliseconds = 0;
    struct Opening {
        std::string screen;
        double milliseconds = 0;
        double threadMilliseconds = 0;
    };

    /// The slowest first, by the clock or by the game thread's processor time.
    std::vector<Opening> Openings(double Opening::*figure = &Opening::milliseconds) const {
        std::vector<Opening> openings;
        for (const auto& [name, opening] : opening_) {
            if (!bySceneLoad_.contains(name))
                openings.push_back(opening);
        }
        std::ranges::stable_sort(openings, std::greater{}, figure);
        return openings;
    }

private:
    void TestBody() override {}

    void EndFrame() {
        Window::Draw();
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - frameStart_).count();
        const double threadMilliseconds = ThreadMilliseconds() - frameThreadStart_;
        const bool isLoading = LoadSceneManager::isLoading() || Scenes::current() != scene_;
        scene_ = Scenes::current();
        if (isLoading)
            sceneMilliseconds = std::max(sceneMilliseconds, milliseconds);
        else
            frames_.push_back(milliseconds);
        bool opensFirst = false;
        for (const std::string& screen : Driver::OpenScreens()) {
            // While touring, a message that something else left behind is not the toured screen's cost.
            if ((!touring_.empty() && screen != touring_) ||
                !opening_.try_emplace(screen, Opening{screen, milliseconds, threadMilliseconds}).second)
                continue;
            opensFirst = true;
            if (isLoading)
                bySceneLoad_.insert(screen);
            if (screen == "TitleUI")
                titleMilliseconds = (BootSeconds() - ProcessStartSeconds()) * std::milli::den;
        }
        if (!isLoading && !opensFirst)
            otherFrameMilliseconds = std::max(otherFrameMilliseconds, milliseconds);
        frameStart_ = Clock::now();
        frameThreadStart_ = ThreadMilliseconds();
    }

    std::string shotPrefix_;
    std::vector<double> frames_;
    std::map<std::string, Opening> opening_;
    std::set<std::string> bySceneLoad_;
    std::string scene_;
    std::string_view touring_;
    Clock::time_point frameStart_ = Clock::now();
    double frameThreadStart_ = ThreadMilliseconds();
};

/// `[{"name": 1.0}, ...]` of the first few.
std::string Listed(const std::vector<Tour::Opening>& openings, double Tour::Opening::*figure, std::size_t count) {
    std::string listed;
    for (std::size_t index = 0; index < std::min(count, openings.size()); ++index)
        listed +=
            fmt::format(R"({}{{"{}": {:.1f}}})", index ? ", " : "", openings[index].screen, openings[index].*figure);
    return "[" + listed + "]";
}

} // namespace

std::string ScreensBench::Run() const {
    Settings::OverrideOrExit(std::array{"data_dir=" + ScratchFolder()});
    Tour tour{shotPrefix};
    tour.Play();
    const auto openings = tour.Openings();
    const auto byThread = tour.Openings(&Tour::Opening::threadMilliseconds);
    std::string each;
    if (listsEach) {
        for (const Tour::Opening& opening : openings)
            each += fmt::format(R"({}"{}": [{:.1f}, {:.1f}])", each.empty() ? "" : ", ", opening.screen,
                                opening.milliseconds, opening.threadMilliseconds);
        each = fmt::format(R"(, "each": {{{}}})", each);
    }
    return fmt::format(R"({{"title_ms": {:.0f}, "open_ms_max": {:.1f}, "slowest_screen": "{}", "screens": {}, )"
                       R"("slowest": {}, "open_thread_ms_max": {:.1f}, "slowest_on_thread": {}, )"
                       R"("frame_ms_p50": {:.1f}, "other_frame_ms_max": {:.1f}, "scene_frame_ms_max": {:.1f}{}}})",
                       tour.titleMilliseconds, openings.front().milliseconds, openings.front().screen, openings.size(),
                       Listed(openings, &Tour::Opening::milliseconds, kSlowestListed),
                       byThread.front().threadMilliseconds,
                       Listed(byThread, &Tour::Opening::threadMilliseconds, kSlowestListed),
                       tour.MedianFrameMilliseconds(), tour.otherFrameMilliseconds, tour.sceneMilliseconds, each);
}

} // namespace corvane::bench
