#pragma once

#include "engine/core/object.h"
#include "engine/ui/window.h"

namespace corvane {

/// Plays the running game through its window, as a player would.
class Driver {
public:
    /// What went wrong, in one line; nothing when all went well.
    using Failure = std::optional<std::string>;

    static constexpr float kUsualPatience = 10;

    /// `runFrame` decides how time passes: in real time, or on a stepped clock.
    explicit Driver(std::function<void()> runFrame) : runFrame_(std::move(runFrame)) {}

    void RunFrames(int count);
    void Run(float seconds);
    /// False when the time ran out, or the game quit, first.
    bool RunUntil(const std::function<bool()>& isDone, float seconds);
    [[nodiscard]] Failure Wait(std::string_view screen, float seconds);

    /// A real press and release at the centre, so a covered or disabled widget does not react.
    [[nodiscard]] Failure Tap(std::string_view name);
    void Tap(Vec2 position);
    /// Taps the input field and types in place of what it holds.
    [[nodiscard]] Failure Type(std::string_view name, std::string_view text);

    // Raw input. Each runs the frame in which it arrives.
    void SetKey(Key key, bool isDown);
    void MoveMouse(Vec2 pixels);
    void SetTouch(int id, TouchPhase phase, Vec2 position);

    /// The names of the open screens, the front one last.
    static std::vector<std::string> OpenScreens();
    static bool IsOpen(std::string_view screen);
    /// The shown widget of that name in the frontmost screen that has one. "a/b" is a "b" anywhere inside an "a".
    static Object* FindShown(std::string_view name);

private:
    std::function<void()> runFrame_;
};

} // namespace corvane
