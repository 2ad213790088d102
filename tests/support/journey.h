#pragma once

#include "app/game.h"
#include "drive/driver.h"
#include "engine/core/component.h"
#include "support/puppet.h"
#include "support/stand_in.h"

#include <gmock/gmock.h>

namespace corvane {

/// The real client and the local servers in one process, over real sockets, on a clock that the test steps.
///
/// The game starts at the first step, so settings, preferences and the stand-in can be arranged before. A step that
/// cannot be taken ends the test and says what was open. Widgets are named as for Driver::FindShown.
class Journey : public testing::Test {
public:
    /// From `corvane-tests --shots FOLDER`; with a display the pictures show the 3D view too.
    static inline std::string shotFolder;

protected:
    Journey();

    static void Set(std::string_view key, std::string_view value);

    void Step(int frames = 1);
    void Run(float seconds);
    void RunUntil(const std::function<bool()>& isDone, float seconds = Driver::kUsualPatience);
    void Wait(std::string_view screen, float seconds = Driver::kUsualPatience);
    void WaitUntilClosed(std::string_view screen, float seconds = Driver::kUsualPatience);

    /// Scrolls the widget into view, then presses and releases at its centre.
    void Tap(std::string_view name);
    void Tap(Object& widget);
    /// Taps the frontmost widget that shows exactly this text.
    void TapText(std::string_view text);
    void Type(std::string_view name, std::string_view text);
    /// Down in one frame and up in the next.
    void Press(Key key);
    void Hold(Key key, float seconds);

    static bool IsOpen(std::string_view screen) { return Driver::IsOpen(screen); }
    static bool IsShown(std::string_view name) { return Driver::FindShown(name) != nullptr; }
    static Object& Shown(std::string_view name);
    template <class T>
    static T& Shown(std::string_view name) {
        return *Ref<T>{Shown(name).GetComponent<T>()};
    }
    /// A text's or input's contents, or a control's caption.
    static std::string TextOf(std::string_view name);
    /// Every text that is shown inside a screen or widget, in tree order.
    static std::vector<std::string> TextsIn(std::string_view name);
    /// Whether the message box is open with the texts of these ids.
    static testing::AssertionResult ShowsMessage(int titleId, int textId);

    /// Saves "<name>.png" when the tests were asked for pictures.
    static void Shot(std::string_view name);

    /// Ends the test at once.
    [[noreturn]] static void GiveUp(const std::string& why);

    float frameLength = 1.f / 60;
    /// Whether a shown text may stand for a missing one, as when a server sends text ids that do not exist.
    static inline bool allowsMissingTexts = false;
    /// Called at the end of every frame; a benchmark draws and times there.
    std::function<void()> afterFrame;
    StandIn standIn;
    Game game;
    Driver driver;

private:
    void RunFrame();
    /// After every step: no text on the screen may stand for a missing one.
    static void Inspect(const Driver::Failure& failure = {});
};

} // namespace corvane
