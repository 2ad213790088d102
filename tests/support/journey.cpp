/*
 * Plays the client frame by frame on behalf of a test and ends the test at the first thing that
 * goes wrong. The driver calls RunFrame for its frames, which lets the servers and the HTTP
 * answers catch up before the world moves on. Steps, waits and taps then pass through Inspect,
 * which looks for failures and for missing texts. Failures end in GiveUp, which throws, so callers
 * such as Shown can return references without a null check by the test.
 */
#include "support/journey.h"

#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/platform/http.h"
#include "engine/ui/widgets.h"
#include "foundation/texts/language_manager.h"

#include <fmt/format.h>

namespace corvane {
namespace {

/// A real one for the tests in a folder named "window", for pictures, and for a benchmark, which is no test.
Application::Display WantedDisplay() {
    // Outside a running test, as in a benchmark, this is null, and the short-circuit below keeps
    // it from being dereferenced.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const bool needsWindow = !test || Contains(test->file(), "/window/");
    // Pictures alone do not force a real display: without DISPLAY in the environment the client
    // runs with none.
    const bool takesShots = !Journey::shotFolder.empty() && std::getenv("DISPLAY");
    return needsWindow || takesShots ? Application::Display::Real : Application::Display::None;
}

std::string WhatIsOpen() {
    return "open: " + Join(Driver::OpenScreens(), ", ");
}

} // namespace

Journey::Journey() : game(WantedDisplay()), driver([this] { RunFrame(); }) {}

void Journey::Set(std::string_view key, std::string_view value) {
    if (const auto error = Settings::Override(fmt::format("{}={}", key, value)))
        GiveUp(*error);
}

void Journey::RunFrame() {
    game.Start();
    // Answers are brought in before events are handled and the world is stepped, so that what a
    // frame sees does not hang on the speed of the sockets.
    standIn.Settle();
    HttpRequest::WaitForAnswers();
    Application::ProcessEvents();
    World::Step(frameLength);
    if (afterFrame)
        afterFrame();
}

void Journey::GiveUp(const std::string& why) {
    const std::string message = IsOpen("TextUI") ? "\nmessage box: " + Join(TextsIn("TextUI"), " | ") : "";
    // GoogleTest takes an AssertionException as a failure already reported, so ADD_FAILURE has to
    // record it first. Throwing also leaves helpers that return a value, where ASSERT macros
    // cannot be used.
    const testing::TestPartResult result{testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, why.c_str()};
    ADD_FAILURE() << why << message;
    Shot("gave-up");
    throw testing::AssertionException{result};
}

void Journey::Inspect(const Driver::Failure& failure) {
    if (failure)
        GiveUp(*failure);
    if (allowsMissingTexts)
        return;
    // A missing text shows up as one containing "errorcode" in whatever case, hence the lower-case
    // comparison.
    for (const Text* text : World::FindComponents<Text>()) {
        if (Contains(ToLower(text->text()), "errorcode"))
            GiveUp(fmt::format("{} shows \"{}\"", text->object().path(), text->text()));
    }
}

void Journey::Step(int frames) {
    driver.RunFrames(frames);
    Inspect();
}

void Journey::Run(float seconds) {
    driver.Run(seconds);
    Inspect();
}

void Journey::RunUntil(const std::function<bool()>& isDone, float seconds) {
    // The condition may look at things that exist only in a started game, so the start must not be
    // left to the first frame.
    game.Start();
    if (!driver.RunUntil(isDone, seconds))
        GiveUp(fmt::format("what the test waits for did not happen within {} s ({})", seconds, WhatIsOpen()));
    Inspect();
}

void Journey::Wait(std::string_view screen, float seconds) {
    Inspect(driver.Wait(screen, seconds));
}

void Journey::WaitUntilClosed(std::string_view screen, float seconds) {
    if (!driver.RunUntil([screen] { return !IsOpen(screen); }, seconds))
        GiveUp(fmt::format("\"{}\" did not close within {} s", screen, seconds));
    Inspect();
}

void Journey::Tap(std::string_view name) {
    Tap(Shown(name));
}

void Journey::Tap(Object& widget) {
    const Rect& rect = *Ref<Rect>{widget.GetComponent<Rect>()};
    // A widget may sit below a ScrollView yet outside its content, where scrolling would not move
    // it. The centre is read after Reveal, so the tap lands where the widget has moved to.
    if (auto* list = widget.GetComponentInParent<ScrollView>(); list && widget.IsInside(list->content().object()))
        list->Reveal(rect);
    driver.Tap(rect.screenArea().center());
    Inspect();
}

void Journey::TapText(std::string_view text) {
    const std::vector<WidgetInfo> widgets = Window::ShownWidgets();
    // The search goes from the back of the list, where the frontmost widgets are, so a popup's
    // button wins over one with the same text beneath it.
    const auto found = std::ranges::find(widgets.rbegin(), widgets.rend(), text, &WidgetInfo::text);
    if (found == widgets.rend())
        GiveUp(fmt::format("nothing shows \"{}\" ({})", text, WhatIsOpen()));
    Tap(*found->object);
}

void Journey::Type(std::string_view name, std::string_view text) {
    Inspect(driver.Type(name, text));
}

void Journey::Press(Key key) {
    Hold(key, 0);
}

void Journey::Hold(Key key, float seconds) {
    driver.SetKey(key, true);
    driver.Run(seconds - frameLength);
    driver.SetKey(key, false);
    Inspect();
}

Object& Journey::Shown(std::string_view name) {
    Object* widget = Driver::FindShown(name);
    if (!widget)
        GiveUp(fmt::format("no widget \"{}\" is shown ({})", name, WhatIsOpen()));
    return *widget;
}

std::string Journey::TextOf(std::string_view name) {
    Object& widget = Shown(name);
    // An input is asked for its own contents first, because the text drawn below it can differ, as
    // with a masked password.
    if (const auto* field = widget.GetComponent<InputField>())
        return field->text();
    const Text* text = widget.GetComponentInChildren<Text>();
    if (!text)
        GiveUp(fmt::format("\"{}\" shows no text", name));
    return text->text();
}

std::vector<std::string> Journey::TextsIn(std::string_view name) {
    std::vector<std::string> texts;
    for (const Text* text : Shown(name).GetComponentsInChildren<Text>()) {
        // Disabled and empty texts are skipped, since the player sees neither.
        if (text->enabled() && !text->text().empty())
            texts.push_back(text->text());
    }
    return texts;
}

testing::AssertionResult Journey::ShowsMessage(int titleId, int textId) {
    if (!IsOpen("TextUI"))
        return testing::AssertionFailure() << "the message box is closed (" << WhatIsOpen() << ")";
    const std::vector<std::string> shown = TextsIn("TextUI");
    // A text must match as a whole; the order in which the box shows its texts does not matter.
    const auto shows = [&](const std::string& text) { return std::ranges::count(shown, text) > 0; };
    // The title is looked up in capitals and the body as written, so a title in ordinary case does
    // not count as a match.
    const bool matches = shows(TLanguageManager::GetText(TextId{titleId}, Capitals::Yes)) &&
                         shows(TLanguageManager::GetText(TextId{textId}));
    // The shown texts go along with either result, so a failed expectation tells what the box said
    // instead.
    return testing::AssertionResult{matches} << "the message box shows: " << Join(shown, " | ");
}

void Journey::Shot(std::string_view name) {
    // Without a folder this does nothing. A picture that cannot be saved fails the test but does
    // not stop it here, so GiveUp still reaches its throw.
    if (!shotFolder.empty()) {
        EXPECT_TRUE(Window::SaveScreenshot(fmt::format("{}/{}.png", shotFolder, name)));
    }
}

} // namespace corvane
