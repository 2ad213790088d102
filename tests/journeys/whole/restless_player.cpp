/*
 * Drives the game with random input for a set number of actions and fails the test if the game
 * quits, logs a warning or cannot be brought back to the main page. Each round of the loop draws
 * one action and a pause from the single seeded generator, then runs the checks; at the end of
 * each stretch it walks home by fixed rules and may start a training battle. Random pointer input
 * is first tested against the widgets that end the program, while the walk home picks its buttons
 * by name. Actions are noted before they are carried out, so a failure report ends with the one
 * that led to it.
 */
#include "journeys/whole/restless_player.h"

#include "battle_scene/ingame.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "engine/ui/widgets.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/texts/language_manager.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <iostream>

namespace corvane {
namespace {

/// Enough to tell what led to a failure.
constexpr std::size_t kRecentActions = 40;
/// A walk home may pass a battle's result, a scene change and every screen of the lobby.
constexpr int kStepsHome = 60;
constexpr float kPauseOnTheWayHome = 0.5f;
constexpr std::uint8_t kDummies = 3;

// The quit question is known by its texts, because the same TextUI box also shows other questions
// and notices.
constexpr TextId kQuitTitle{2202};
constexpr TextId kQuitQuestion{2207};

/// What a player who means to stay never presses: each ends the program.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kWaysOut{{
    {"Lobby_MainUI", "quitButton"},
    {"Popup_Create_Nickname", "exitButton"},
    {"LoginUI", "quitButton"},
    {"InspectionUI", "quitButton"},
    {"Popup_BanNoticeUI", "quitButton"},
    {"TeamsOfServiceUI", "refuseButton"},
    {"Popup_ReadyTextUI", "cancelButton"},
}};

/// Texts that try the text handling: markup, formats, quotes, other scripts, control characters and length.
constexpr std::array<std::string_view, 16> kTexts{
    "Robin",
    "",
    "   ",
    "<color=#FF0000>red</color>",
    "<b>bold</b><img src=\"x\">",
    "{0} {1:#,0} %s %n",
    "'; DROP TABLE accounts; --",
    "\"quoted\",comma",
    "한국어 닉네임",
    "ภาษาไทย",
    "Magandang araw",
    "😀🔫💣",
    "line\nbreak\ttab",
    "../../etc/passwd",
    "99999999999999999999",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
};

/// Keys a player presses in the lobby and in battle; the back key has its own share.
constexpr std::array kKeys{Key::W,          Key::A,      Key::S,      Key::D,      Key::Space,     Key::Shift,
                           Key::Control,    Key::R,      Key::G,      Key::F,      Key::Tab,       Key::Enter,
                           Key::Digit1,     Key::Digit2, Key::Digit3, Key::Digit4, Key::Backspace, Key::MouseLeft,
                           Key::MouseRight, Key::Up,     Key::Down,   Key::Left,   Key::Right,     Key::Delete};

// An unset or empty variable gives the fallback. Text that does not start with a number gives 0,
// not the fallback, and "12x" gives 12.
int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// Both texts must appear somewhere in the box, in any order. The title is compared in its
// capitalised form, so it must be looked up with the same setting as here.
bool IsQuitQuestion() {
    if (!Driver::IsOpen("TextUI"))
        return false;
    Object* screen = Driver::FindShown("TextUI");
    bool hasTitle = false;
    bool hasQuestion = false;
    for (const Text* text : screen->GetComponentsInChildren<Text>()) {
        hasTitle |= text->text() == TLanguageManager::GetText(kQuitTitle, Capitals::Yes);
        hasQuestion |= text->text() == TLanguageManager::GetText(kQuitQuestion);
    }
    return hasTitle && hasQuestion;
}

// A button counts only beneath its listed screen, at any depth, so a "quitButton" elsewhere stays
// open to taps. The exception is "okButton", which is a way out on any screen while the quit
// question is open.
bool IsWayOut(const Object& widget) {
    const auto isInside = [&](std::string_view screen) {
        for (const Object* above = widget.parent(); above; above = above->parent()) {
            if (above->name() == screen)
                return true;
        }
        return false;
    };
    if (widget.name() == "okButton" && IsQuitQuestion())
        return true;
    return std::ranges::any_of(kWaysOut,
                               [&](const auto& way) { return widget.name() == way.second && isInside(way.first); });
}

/// Whether a tap there could land on one of those.
bool IsNearAWayOut(Vec2 point) {
    // Looks at every shown widget under the point, not just the topmost, and disabled ones too. It
    // therefore refuses a tap even where something else covers the way out.
    return std::ranges::any_of(Window::ShownWidgets(), [&](const WidgetInfo& widget) {
        return widget.object && widget.area.Contains(point) && IsWayOut(*widget.object);
    });
}

// LobbyTopUI is listed in the popup group but is left out here; otherwise the main page with its
// top bar open would not count as home.
bool AnyPopupOpen() {
    return std::ranges::any_of(UIManager::GetUIGroupList(eUIGroup::PopUp), [](const UIBase* popup) {
        return popup->isOpen() && popup->type() != eUItype::LobbyTopUI;
    });
}

bool IsBusy() {
    return LoadSceneManager::isLoading() || UIManager::IsOpen(eUItype::Popup_LoadingUI);
}

// The centre decides, since that is where taps land. A widget 100 wide starting at x = -40 has its
// centre at 10 and counts; starting at -60, its centre is at -10 and it does not.
bool IsOnScreen(const Area& area) {
    const Vec2 size = Window::size();
    const Vec2 centre = area.center();
    return area.size().x > 0 && area.size().y > 0 && centre.x > 0 && centre.y > 0 && centre.x < size.x &&
           centre.y < size.y;
}

} // namespace

RestlessPlayer::Plan RestlessPlayer::PlanFromEnvironment(Plan plan) {
    plan.seed = static_cast<std::uint32_t>(FromEnvironment("CORVANE_RESTLESS_SEED", static_cast<int>(plan.seed)));
    plan.actions = FromEnvironment("CORVANE_RESTLESS_ACTIONS", plan.actions);
    // Play divides by homeEvery to find the end of a stretch, so it must never be 0. For
    // trainEvery 0 is allowed and means no training, and negative values become 0.
    plan.homeEvery = std::max(1, FromEnvironment("CORVANE_RESTLESS_HOME_EVERY", plan.homeEvery));
    plan.trainEvery = std::max(0, FromEnvironment("CORVANE_RESTLESS_TRAIN_EVERY", plan.trainEvery));
    return plan;
}

// The list of current screens must hold the lobby's main screen and nothing else, so a lobby page
// opened on top of it is not home, even with no popup open.
bool RestlessPlayer::IsHome() {
    return Scenes::current() == "Lobby" && !IsBusy() &&
           UIManager::instance().nowUI == std::vector{eUItype::Lobby_MainUI} && !AnyPopupOpen() &&
           IsShown("quickMatchButton");
}

void RestlessPlayer::Play(const Plan& plan) {
    seed_ = plan.seed;
    random_.seed(plan.seed);
    isTracing_ = FromEnvironment("CORVANE_RESTLESS_TRACE", 0) != 0;
    // Stands outside the try block, so a failure on the way into the lobby is not retold with a
    // list of random actions.
    EnterLobby();
    try {
        for (done_ = 0; done_ < plan.actions; ++done_) {
            Act();
            if (Application::isQuitting())
                Fail("the game quit");
            if (const std::vector<std::string> warnings = Log::warnings(); !warnings.empty())
                Fail("the game warned: " + Join(warnings, " | "));
            // Looked at after every action and kept until the stretch ends, because the battle may
            // be over by then.
            wasInBattle_ |= Ingame::Instance != nullptr;
            if ((done_ + 1) % plan.homeEvery == 0) {
                // Counts stretches with a battle rather than battles: two in one stretch add 1.
                // The exchange clears the mark for the next stretch, which is also where a
                // training started below is counted.
                battlesSeen += std::exchange(wasInBattle_, false);
                if (!GoHome())
                    Fail("the main page could not be reached again");
                ++homecomings;
                // Random taps seldom find their way into a battle, so some stretches begin in one.
                if (plan.trainEvery > 0 && homecomings % plan.trainEvery == 0 && done_ + 1 < plan.actions) {
                    // With 1500 actions, a walk home every 150 and training every 2, this runs
                    // after homecomings 2, 4, 6 and 8. The tenth falls on the last action, when no
                    // stretch is left to play.
                    Note("start a training");
                    StartTraining(kDummies);
                }
            }
        }
    } catch (const testing::AssertionException&) {
        // Fail throws this same exception type from inside the try block. The flag keeps such a
        // failure from being reported twice, while one raised by a driver step still gets its seed
        // and last actions.
        if (!hasFailed_)
            Fail("a step failed");
        throw;
    }
}

// Of 100 rolls, 55 tap a control, 10 tap anywhere, 8 type, 4 drag, 11 hold a key and 12 press
// back. An action that is refused near a way out still counts as done and is still followed by a
// pause.
void RestlessPlayer::Act() {
    const int roll = std::uniform_int_distribution{0, 99}(random_);
    if (roll < 55)
        TapSomething();
    else if (roll < 65)
        TapAnywhere();
    else if (roll < 73)
        TypeSomething();
    else if (roll < 77)
        DragSomewhere();
    else if (roll < 88)
        PressSomeKey();
    else {
        Note("back key");
        Press(Key::Escape);
    }
    Linger();
}

// Gathers the controls afresh from what is shown now. The pointers are borrowed from the game's
// objects, so they are meant for the current action and not for keeping.
std::vector<Object*> RestlessPlayer::Controls(std::initializer_list<std::string_view> kinds) const {
    std::vector<Object*> found;
    for (const WidgetInfo& widget : Window::ShownWidgets()) {
        if (widget.enabled && widget.object && std::ranges::count(kinds, widget.kind) > 0 && IsOnScreen(widget.area) &&
            !IsWayOut(*widget.object))
            found.push_back(widget.object.get());
    }
    return found;
}

void RestlessPlayer::TapSomething() {
    const std::vector<Object*> controls = Controls({"Button", "Toggle", "Dropdown", "Slider", "InputField"});
    if (controls.empty())
        return TapAnywhere();
    // Both bounds are inclusive, hence the minus one; the empty list has already been handled, as
    // 0 - 1 would wrap around.
    Object& chosen = *controls[std::uniform_int_distribution<std::size_t>{0, controls.size() - 1}(random_)];
    TapWidget(chosen, "tap " + chosen.path());
}

bool RestlessPlayer::TapWidget(Object& widget, std::string action) {
    const Rect& rect = *Ref<Rect>{widget.GetComponent<Rect>()};
    // Scrolling moves the widget, so this has to come before its centre is read. Parts of a list
    // outside its content, such as a scroll bar, do not move with it and are left alone.
    if (auto* list = widget.GetComponentInParent<ScrollView>(); list && widget.IsInside(list->content().object()))
        list->Reveal(rect);
    // A widget that another covers passes the tap to what covers it, which may be a way out.
    const Vec2 point = rect.screenArea().center();
    if (IsNearAWayOut(point))
        return false;
    Note(std::move(action));
    PointAt(point);
    driver.Tap(point);
    Step(0);
    return true;
}

void RestlessPlayer::TapAnywhere() {
    const Vec2 size = Window::size();
    // Braces make the x draw happen before the y draw. Ordinary call parentheses would leave that
    // order to the compiler, and one seed could then give different points.
    const Vec2 point{std::uniform_real_distribution{0.f, size.x}(random_),
                     std::uniform_real_distribution{0.f, size.y}(random_)};
    if (IsNearAWayOut(point))
        return;
    Note(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
    PointAt(point);
    driver.Tap(point);
}

void RestlessPlayer::TypeSomething() {
    const std::vector<Object*> fields = Controls({"InputField"});
    const std::string_view text = kTexts[std::uniform_int_distribution<std::size_t>{0, kTexts.size() - 1}(random_)];
    if (fields.empty()) {
        // Typing with no field to take it reaches the game as keys.
        Note(fmt::format("type \"{}\" into nothing", text));
        Window::SendText(text);
        return Step();
    }
    Object& chosen = *fields[std::uniform_int_distribution<std::size_t>{0, fields.size() - 1}(random_)];
    // When the tap is refused, the text is not sent either, as the chosen field was never given
    // the focus.
    if (!TapWidget(chosen, fmt::format("type \"{}\" into {}", text, chosen.path())))
        return;
    Window::SendText(text);
    Step();
    if (std::bernoulli_distribution{0.5}(random_)) {
        Note("enter");
        Press(Key::Enter);
    }
}

void RestlessPlayer::DragSomewhere() {
    const Vec2 size = Window::size();
    // Each call takes two draws, x then y. The two points are made in separate statements, so
    // their order is fixed for a given seed as well.
    auto point = [&] {
        return Vec2{std::uniform_real_distribution{0.f, size.x}(random_),
                    std::uniform_real_distribution{0.f, size.y}(random_)};
    };
    const Vec2 from = point();
    const Vec2 to = point();
    // The button goes down at one end and up at the other, so both ends are tested.
    if (IsNearAWayOut(from) || IsNearAWayOut(to))
        return;
    Note(fmt::format("drag from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y));
    PointAt(from);
    driver.SetKey(Key::MouseLeft, true);
    constexpr int kMoves = 5;
    for (int move = 1; move <= kMoves; ++move) {
        // The last move lands on the end point before the button is let go. From x = 100 to 600
        // the stops are 200, 300, 400, 500 and 600.
        PointAt(from + (to - from) * (static_cast<float>(move) / kMoves));
        Step();
    }
    driver.SetKey(Key::MouseLeft, false);
}

void RestlessPlayer::PressSomeKey() {
    const Key key = kKeys[std::uniform_int_distribution<std::size_t>{0, kKeys.size() - 1}(random_)];
    const float seconds = std::uniform_real_distribution{0.f, 1.f}(random_);
    // A mouse button acts where the mouse is, which may since have come to lie over a way out; where the walk home
    // moved it, nothing is known.
    const bool isButton = key == Key::MouseLeft || key == Key::MouseRight;
    // The position is empty at the start and after each walk home, so mouse buttons are skipped
    // until a tap or drag sets it again.
    if (isButton && (!pointer_ || IsNearAWayOut(*pointer_)))
        return;
    Note(fmt::format("hold key {} for {:.2f} s", static_cast<int>(key), seconds));
    Hold(key, seconds);
}

// The player's random taps and drags all move the mouse through here; a move made elsewhere would
// leave the remembered position stale.
void RestlessPlayer::PointAt(Vec2 point) {
    Window::SendMouseMove(point);
    pointer_ = point;
}

// About 70 in 100 pauses last 1 to 6 steps, 26 are short runs and 4 are long ones, so actions land
// both in the middle of a change and after things have settled.
void RestlessPlayer::Linger() {
    const int roll = std::uniform_int_distribution{0, 99}(random_);
    if (roll < 70)
        Step(std::uniform_int_distribution{1, 6}(random_));
    else if (roll < 96)
        Run(std::uniform_real_distribution{0.2f, 1.f}(random_));
    else
        Run(std::uniform_real_distribution{2.f, 5.f}(random_));
}

// Each round looks at the state again and makes one move, so no route is assumed. The order of the
// branches matters: the first that fits wins.
bool RestlessPlayer::GoHome() {
    Note("go home");
    pointer_.reset();
    for (int step = 0; step < kStepsHome; ++step) {
        if (IsHome())
            return true;
        if (Application::isQuitting())
            return false;
        // Whatever stands in front is dealt with first: a question behind the naming of a new character cannot be
        // answered until the name is given.
        const std::vector<std::string> open = Driver::OpenScreens();
        const std::string front = open.empty() ? std::string{} : open.back();
        if (IsBusy()) {
            HurryUntil([] { return !IsBusy(); }, 60);
        } else if (front == "Popup_Create_Nickname") {
            NameTheCharacter();
        } else if (front == "TextUI" && IsQuitQuestion()) {
            // Must be asked before the title branch below, which answers any TextUI with okButton
            // and would here end the program.
            Tap("TextUI/cancelButton");
        } else if (front == "TextUI" && !Ingame::Instance && Scenes::current() != "Title") {
            // A question, such as the layout editor's whether to save, is answered no; a notice is taken.
            Tap(IsShown("TextUI/cancelButton") ? "TextUI/cancelButton" : "TextUI/okButton");
        } else if (front == "ButtonSettingUI") {
            // The layout editor is left by its own button, which asks whether to keep the layout.
            Tap("ButtonSettingUI/closeButton");
        } else if (Ingame::Instance) {
            // A box without a cancel button falls through to the result, the exit confirmation or
            // the back key.
            if (front == "TextUI" && IsShown("TextUI/cancelButton"))
                Tap("TextUI/cancelButton");
            else if (IsShown("ResultUI/exitButton"))
                Tap("ResultUI/exitButton");
            else if (IsShown("confirmExitButton"))
                Tap("confirmExitButton");
            else
                Press(Key::Escape);
        } else if (Scenes::current() == "Title") {
            if (front == "TextUI")
                Tap("TextUI/okButton");
            else if (!AnyPopupOpen() && IsShown("LoginUI/startButton"))
                Tap("LoginUI/startButton");
            else if (!AnyPopupOpen() && IsShown("LoginUI/googleButton"))
                Tap("LoginUI/googleButton");
            else
                Press(Key::Escape);
        } else if (step % 2 == 1 && IsShown("LobbyTopUI/exitBtn") && !AnyPopupOpen()) {
            // Odd rounds use the top bar's button and even rounds the back key, so a page that
            // ignores one of them is still offered the other.
            Tap("LobbyTopUI/exitBtn");
        } else {
            Press(Key::Escape);
        }
        Run(kPauseOnTheWayHome);
    }
    // The last round's move comes after that round's check, so its effect is looked at here.
    return IsHome();
}

void RestlessPlayer::NameTheCharacter() {
    // The counter grows with every try, so a refused Restless1 is followed by Restless2. Without
    // the success mark nothing is created, and if the popup stays in front, the next round of the
    // walk comes back here.
    Type("Popup_Create_Nickname/inputfield", fmt::format("Restless{}", ++namesTaken_));
    Tap("Popup_Create_Nickname/checkButton");
    Run(kPauseOnTheWayHome);
    if (IsShown("Popup_Create_Nickname/Check_success"))
        Tap("Popup_Create_Nickname/createButton");
}

void RestlessPlayer::Note(std::string action) {
    // Gives lines such as "12 [Lobby_MainUI] back key", with the screens as they were before the
    // action. Printing at once, rather than at the end, is what leaves a trace when the game
    // crashes.
    action = fmt::format("{} [{}] {}", done_, Join(Driver::OpenScreens(), ","), action);
    if (isTracing_)
        std::cerr << action << '\n';
    recent_.push_back(std::move(action));
    if (recent_.size() > kRecentActions)
        recent_.pop_front();
}

void RestlessPlayer::Fail(const std::string& why) {
    // Set before the throw, because Play's handler reads it to tell this failure from one that has
    // not been reported yet.
    hasFailed_ = true;
    std::string story;
    for (const std::string& action : recent_)
        story += "\n  " + action;
    const std::string message =
        IsOpen("TextUI") ? fmt::format(", the message box saying \"{}\"", Join(TextsIn("TextUI"), " | ")) : "";
    ADD_FAILURE() << why << " after " << done_ << " actions of seed " << seed_
                  << " (open: " << Join(Driver::OpenScreens(), ", ") << message << "); the last actions:" << story;
    // ADD_FAILURE records the failure but lets the code run on; the exception is what ends the
    // test. GoogleTest takes this type as already reported and adds no second failure for it.
    throw testing::AssertionException{
        testing::TestPartResult{testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, why.c_str()}};
}

} // namespace corvane
