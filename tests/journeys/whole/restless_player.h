#pragma once

#include "support/battle_journey.h"

#include <deque>
#include <random>

namespace corvane {

/// A player who taps, types and presses keys at random on whatever is shown, and now and then goes home by the back
/// keys. The same seed plays the same game.
///
/// `CORVANE_RESTLESS_ACTIONS`, `CORVANE_RESTLESS_SEED`, `CORVANE_RESTLESS_HOME_EVERY` and
/// `CORVANE_RESTLESS_TRAIN_EVERY` change the run, and
/// `CORVANE_RESTLESS_TRACE=1` prints every action as it happens, for a run that ends in a crash.
class RestlessPlayer : public BattleJourney {
protected:
    struct Plan {
        std::uint32_t seed = 1;
        int actions = 1500;
        /// Actions between two walks home.
        int homeEvery = 150;
        /// Every this many stretches begins in a training battle; 0 for none.
        int trainEvery = 2;
    };

    /// The plan, as the environment changes it.
    static Plan PlanFromEnvironment(Plan plan);

    /// Plays the plan from the lobby. Ends the test with the seed and the last actions when the game quits, or when
    /// the main page cannot be reached again.
    void Play(const Plan& plan);

    /// By back keys, the top bar's back button, a battle's exit and the start button, as a player finds the way.
    /// False when the main page is still out of reach after many tries.
    bool GoHome();

    static bool IsHome();

    int homecomings = 0;
    int battlesSeen = 0;

private:
    void Act();
    void TapSomething();
    /// False when the tap would land on a way out of the game.
    bool TapWidget(Object& widget, std::string action);
    void TapAnywhere();
    void TypeSomething();
    void DragSomewhere();
    void PressSomeKey();
    void Linger();
    void NameTheCharacter();
    /// Moves the mouse there and remembers where it is, for the buttons that are pressed as they are.
    void PointAt(Vec2 point);

    void Note(std::string action);
    [[noreturn]] void Fail(const std::string& why);
    std::vector<Object*> Controls(std::initializer_list<std::string_view> kinds) const;

    std::mt19937 random_;
    std::uint32_t seed_ = 0;
    long done_ = 0;
    bool isTracing_ = false;
    bool wasInBattle_ = false;
    bool hasFailed_ = false;
    int namesTaken_ = 0;
    /// Where the mouse is, once only the player's own moves have put it there.
    std::optional<Vec2> pointer_;
    std::deque<std::string> recent_;
};

} // namespace corvane
