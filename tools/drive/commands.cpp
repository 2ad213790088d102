/*
 * Turns one line of text into calls on the driver, and their outcome into JSON. RunCommand wraps
 * the line in a Call, CarryOut looks its first word up in kCommands, and the function found there
 * reads its own arguments from the same Call. Such a function reads its words first and acts only
 * if IsWellFormed agrees, so a mistyped line sends nothing to the driver. Bad words only set a
 * flag, which CarryOut turns into the usage text; other troubles are put into the failure.
 */
#include "drive/commands.h"

#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

namespace corvane {
namespace {

/// One command being carried out: the words that are left of its line, and its answer.
struct Call {
    /// The next word, which may be "in quotes" to hold blanks.
    std::string Word() {
        const bool isQuoted = rest.starts_with('"');
        rest.remove_prefix(isQuoted);
        // Without a closing quote or a further blank, find gives npos and the word runs to the end
        // of the line. From "a b" c this takes a b and leaves c.
        const std::size_t end = std::min(rest.find(isQuoted ? '"' : ' '), rest.size());
        std::string word{rest.substr(0, end)};
        // Skips the separator as well. The clamp matters at the end of the line, where substr
        // would throw on a start past the size.
        rest = Trim(rest.substr(std::min(end + 1, rest.size())));
        // An empty word means that the line ended too early, or that the quotes held nothing.
        isMalformed |= word.empty();
        return word;
    }
    std::string Remainder() { return std::string{std::exchange(rest, {})}; }
    float Number() {
        const std::optional<float> number = ParseFloat(Word());
        // Infinity and NaN are refused, because a run of that length would never end by time.
        isMalformed |= !number || !std::isfinite(*number);
        return number.value_or(0);
    }
    Vec2 Point() {
        const float x = Number();
        return {x, Number()};
    }
    template <class Value>
    Value Choice(const std::map<std::string, Value>& choices) {
        // An unknown word gives a default Value, so the result means nothing until IsWellFormed
        // has been asked.
        const auto found = choices.find(Word());
        isMalformed |= found == choices.end();
        return found == choices.end() ? Value{} : found->second;
    }
    /// Whether every word was good and none is left over. Nothing is done otherwise.
    bool IsWellFormed() { return !(isMalformed |= !rest.empty()); }

    Driver& driver;
    // A view into the caller's line, which must outlive the call.
    std::string_view rest;
    // Once set it stays set, so a function may read on past a bad word and ask once at the end.
    bool isMalformed = false;
    Driver::Failure failure;
    Data answer;
};

Data ListOf(const std::vector<std::string>& texts) {
    return std::vector<Data>(texts.begin(), texts.end());
}

// The rect is x, y, width and height, each rounded by itself: a left edge at 10.4 and a width of
// 20.4 give 10 and 20.
Data Describe(const WidgetInfo& widget) {
    const auto whole = [](float value) { return Data{static_cast<int>(std::lround(value))}; };
    const Area& area = widget.area;
    return std::vector<Data::Member>{
        {"path", widget.path},
        {"kind", widget.kind},
        {"text", widget.text},
        {"rect", std::vector{whole(area.min.x), whole(area.min.y), whole(area.size().x), whole(area.size().y)}},
        {"enabled", widget.enabled}};
}

void StorePreference(Call& call) {
    const std::string key = call.Word();
    const std::string value = call.Remainder();
    if (!call.IsWellFormed())
        return;
    // A value that reads as a whole number is stored as one, so the text 12 cannot be stored as a
    // string this way.
    if (const std::optional<int> number = ParseInt(value))
        Preferences::SetInt(key, *number);
    else
        Preferences::SetString(key, value);
}

void Run(Call& call) {
    const float seconds = call.Number();
    if (call.IsWellFormed())
        call.driver.Run(seconds);
}

void Wait(Call& call) {
    const std::string screen = call.Word();
    const float seconds = call.rest.empty() ? Driver::kUsualPatience : call.Number();
    if (call.IsWellFormed())
        call.failure = call.driver.Wait(screen, seconds);
}

void Tap(Call& call) {
    // Without quotes the whole rest is the name, so blanks in it need none. An empty rest goes to
    // Word, which marks the call as malformed.
    const std::string name = call.rest.empty() || call.rest.starts_with('"') ? call.Word() : call.Remainder();
    if (call.IsWellFormed())
        call.failure = call.driver.Tap(name);
}

void Type(Call& call) {
    const std::string name = call.Word();
    // Taken as it stands: quotes in it are typed too, but the blanks around it have been trimmed
    // by now.
    const std::string text = call.Remainder();
    if (call.IsWellFormed())
        call.failure = call.driver.Type(name, text);
}

void PressKey(Call& call) {
    const std::string name = call.Word();
    enum class Change { Down, Up, Press };
    const Change change = call.Choice<Change>({{"down", Change::Down}, {"up", Change::Up}, {"press", Change::Press}});
    if (!call.IsWellFormed())
        return;
    const std::optional<Key> key = ParseKey(name);
    if (!key) {
        call.failure = fmt::format("there is no key \"{}\"", name);
        return;
    }
    // A press is down for one frame and up in the next, with no real time between in which the key would stay held.
    if (change != Change::Up)
        call.driver.SetKey(*key, true);
    if (change != Change::Down)
        call.driver.SetKey(*key, false);
}

void MoveMouse(Call& call) {
    const Vec2 movement = call.Point();
    if (call.IsWellFormed())
        call.driver.MoveMouse(movement);
}

void SetTouch(Call& call) {
    using enum TouchPhase;
    const std::optional<int> id = ParseInt(call.Word());
    call.isMalformed |= !id;
    const auto phase =
        call.Choice<TouchPhase>({{"down", Began}, {"move", Moved}, {"up", Ended}, {"cancel", Cancelled}});
    const Vec2 position = call.Point();
    if (call.IsWellFormed())
        call.driver.SetTouch(*id, phase, position);
}

void Dump(Call& call) {
    if (!call.IsWellFormed())
        return;
    std::vector<Data> widgets;
    std::ranges::transform(Window::ShownWidgets(), std::back_inserter(widgets), Describe);
    call.answer.Set("scene", Scenes::current());
    call.answer.Set("screens", ListOf(Driver::OpenScreens()));
    call.answer.Set("widgets", std::move(widgets));
    call.answer.Set("warnings", ListOf(Log::warnings()));
}

/// The longest time from the end of one frame to the end of the next since the last time it was asked.
class FrameWatch {
public:
    // The first call makes the watch, which begins to listen only then, so the first answer is 0
    // ms. Being static, the watch stays in place for the callback that holds its address.
    static FrameWatch& instance() {
        static FrameWatch watch;
        return watch;
    }

    double TakeSlowestMilliseconds() {
        const double slowest = std::chrono::duration<double, std::milli>(slowest_).count();
        slowest_ = {};
        // Leaves out the frame under way, since timing starts anew at the next frame's end: if
        // frames end 5, 21 and 55 ms from now, the next answer is 34.
        last_.reset();
        return slowest;
    }

private:
    using Clock = std::chrono::steady_clock;

    FrameWatch() {
        World::On(Phase::FrameEnd).Add([this] {
            const Clock::time_point now = Clock::now();
            if (last_)
                slowest_ = std::max(slowest_, now - *last_);
            last_ = now;
        });
    }

    std::optional<Clock::time_point> last_;
    Clock::duration slowest_{};
};

void TakeSlowestFrame(Call& call) {
    if (call.IsWellFormed())
        call.answer.Set("ms", static_cast<int>(std::lround(FrameWatch::instance().TakeSlowestMilliseconds())));
}

void Shoot(Call& call) {
    const std::string file = call.Remainder();
    // Remainder, unlike Word, does not mark an empty result.
    call.isMalformed |= file.empty();
    if (call.IsWellFormed() && !Window::SaveScreenshot(file))
        call.failure = fmt::format("cannot write {}", file);
}

struct Command {
    std::string_view name;
    // Begins with a blank unless empty, as the usage text joins it straight to the name.
    std::string_view arguments;
    void (*run)(Call&);
};

constexpr Command kCommands[] = {
    {"pref", " KEY VALUE", StorePreference},
    {"run", " SECONDS", Run},
    {"wait", " SCREEN [SECONDS]", Wait},
    {"tap", " NAME", Tap},
    {"type", " NAME TEXT", Type},
    {"key", " NAME down|up|press", PressKey},
    {"mouse", " DX DY", MoveMouse},
    {"touch", " ID down|move|up|cancel X Y", SetTouch},
    {"dump", "", Dump},
    {"shot", " FILE", Shoot},
    {"slowest", "", TakeSlowestFrame},
};

void CarryOut(Game& game, Call& call) {
    const std::string name = call.Word();
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    // A blank line ends here too, as a command with an empty name.
    if (command == std::end(kCommands)) {
        call.failure = fmt::format("there is no command \"{}\"", name);
        return;
    }
    if (Application::isQuitting()) {
        call.failure = "the game has quit";
        return;
    }
    // Preferences can thus be stored before the game starts. Every other known command calls
    // Start, even one whose arguments then prove wrong, and calls it again each time.
    if (command->run != StorePreference)
        game.Start();
    command->run(call);
    if (call.isMalformed)
        call.failure = fmt::format("usage: {}{}", command->name, command->arguments);
}

} // namespace

std::string RunCommand(Game& game, Driver& driver, std::string_view line) {
    Call call{driver, Trim(line)};
    call.answer.Set("ok", true);
    CarryOut(game, call);
    if (call.failure) {
        call.answer.Set("ok", false);
        call.answer.Set("error", *call.failure);
    }
    return call.answer.ToJson();
}

} // namespace corvane
