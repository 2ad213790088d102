/*
 * Feeds input to the window, runs the frames in which the game takes it in, and finds widgets by
 * name in the open screens. Timed waits go through RunUntil and every frame through runFrame_, so
 * the function given at construction sets the pace. Tapping or typing by name looks the widget up
 * anew, presses at its centre on the screen, and answers with a line of text if that cannot be
 * done.
 */
#include "drive/driver.h"

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/ui/widgets.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvane {
namespace {

/// What stands directly on the canvases, from back to front. A canvas behind the main one holds only scenery.
std::vector<Object*> ShownScreens() {
    std::vector<Object*> screens;
    for (const Canvas* canvas : World::FindComponents<Canvas>()) {
        if (canvas->fields()["order"].AsInt() >= 0)
            std::ranges::copy_if(canvas->object().children(), std::back_inserter(screens), &Object::active);
    }
    return screens;
}

// The path must not be empty. Its last name must be the object's own; the others are looked for
// upwards, nearest first, and objects in between are passed over. So a/b matches a b inside a c
// inside an a.
bool Matches(const Object& object, std::span<const std::string> path) {
    if (object.name() != path.back())
        return false;
    path = path.first(path.size() - 1);
    for (const Object* above = object.parent(); above && !path.empty(); above = above->parent()) {
        if (above->name() == path.back())
            path = path.first(path.size() - 1);
    }
    return path.empty();
}

std::string NotShown(std::string_view name) {
    return fmt::format("no widget \"{}\" is shown (open: {})", name, Join(Driver::OpenScreens(), ", "));
}

} // namespace

void Driver::RunFrames(int count) {
    for (int i = 0; i < count && !Application::isQuitting(); ++i)
        runFrame_();
}

void Driver::Run(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& isDone, float seconds) {
    // Frame times added up can fall just short of the goal: 60 frames of 1/60 s may give 0.99999,
    // and without this a 61st would run for 1 s.
    constexpr double kTolerance = 1e-4;
    // The condition is asked before the time is checked, so one already met costs no frame, and
    // one met in the last frame still counts.
    for (double passed = 0; !isDone(); passed += Time::unscaledDelta()) {
        if (passed + kTolerance >= seconds || Application::isQuitting())
            return false;
        runFrame_();
    }
    return true;
}

Driver::Failure Driver::Wait(std::string_view screen, float seconds) {
    if (RunUntil([screen] { return IsOpen(screen); }, seconds))
        return std::nullopt;
    return fmt::format("\"{}\" did not open within {} s (open: {})", screen, seconds, Join(OpenScreens(), ", "));
}

Driver::Failure Driver::Tap(std::string_view name) {
    const Object* widget = FindShown(name);
    if (!widget)
        return NotShown(name);
    // The Rect is there, since FindShown passes over objects without one.
    Tap(widget->GetComponent<Rect>()->screenArea().center());
    return std::nullopt;
}

void Driver::Tap(Vec2 position) {
    Window::SendMouseMove(position);
    SetKey(Key::MouseLeft, true);
    SetKey(Key::MouseLeft, false);
}

Driver::Failure Driver::Type(std::string_view name, std::string_view text) {
    const Object* widget = FindShown(name);
    if (!widget)
        return NotShown(name);
    const Ref<InputField> field = widget->GetComponent<InputField>();
    if (!field)
        return fmt::format("\"{}\" is no input field", name);
    Tap(widget->GetComponent<Rect>()->screenArea().center());
    // The tap ran two frames, in which the game may have removed the field, so the Ref is tested
    // again.
    if (!field || !field->isFocused())
        return fmt::format("\"{}\" did not take the focus", name);
    field->SetText("");
    Window::SendText(text);
    RunFrames(1);
    return std::nullopt;
}

void Driver::SetKey(Key key, bool isDown) {
    Window::SendKey(key, isDown);
    RunFrames(1);
}

void Driver::MoveMouse(Vec2 pixels) {
    Window::SendMouseMovement(pixels);
    RunFrames(1);
}

void Driver::SetTouch(int id, TouchPhase phase, Vec2 position) {
    Window::SendTouch(id, phase, position);
    RunFrames(1);
}

std::vector<std::string> Driver::OpenScreens() {
    std::vector<std::string> names;
    for (const Object* screen : ShownScreens())
        names.push_back(screen->name());
    return names;
}

bool Driver::IsOpen(std::string_view screen) {
    return std::ranges::count(OpenScreens(), screen) > 0;
}

Object* Driver::FindShown(std::string_view name) {
    const std::vector<std::string> path = Split(name, '/');
    const auto isWanted = [&](const Object& object) { return Matches(object, path) && object.GetComponent<Rect>(); };
    std::vector<Object*> screens = ShownScreens();
    // The list runs from back to front; turned round, the first match lies in the frontmost
    // screen.
    std::ranges::reverse(screens);
    for (Object* screen : screens) {
        if (Object* found = screen->FindInTree(isWanted))
            return found;
    }
    return nullptr;
}

} // namespace corvane
