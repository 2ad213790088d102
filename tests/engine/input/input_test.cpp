/*
 * Feeds raw key and touch events in and checks what a game reads back within each frame. Events
 * arrive through InputFeed, Input answers for the current frame, and StepFrames ends it, so the
 * place of that call decides which events count as new. Presses, releases and touch phases last
 * one frame, while a held key stays held until it is released.
 */
#include "engine/input/input_feed.h"
#include "support/frames.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using enum TouchPhase;
using Fingers = std::vector<std::pair<int, TouchPhase>>;

/// The touches of this frame, which it then ends.
Fingers FingersThisFrame() {
    // Copied before the step, since the step moves the touches on to their next phase.
    Fingers fingers;
    for (const Touch& touch : Input::touches())
        fingers.emplace_back(touch.fingerId, touch.phase);
    StepFrames();
    return fingers;
}

TEST(Input, APressShorterThanAFrameIsSeenOnce) {
    InputFeed::SetKey(Key::R, true);
    InputFeed::SetKey(Key::R, false);
    InputFeed::SetKey(Key::W, true);
    // Both edges are kept although the key is already up again, so a quick tap is not lost.
    EXPECT_TRUE(Input::WentDown(Key::R) && Input::CameUp(Key::R) && !Input::IsHeld(Key::R));
    StepFrames();
    InputFeed::SetKey(Key::W, true);
    EXPECT_FALSE(Input::WentDown(Key::R) || Input::WentDown(Key::W)) << "a key's repeat is no new press";
    EXPECT_TRUE(Input::IsHeld(Key::W));
    InputFeed::ReleaseAll();
    EXPECT_TRUE(Input::CameUp(Key::W) && !Input::IsHeld(Key::W));
}

TEST(Input, EveryTouchBeginsAndEndsInFramesOfItsOwn) {
    InputFeed::SetTouch(700, Began, {10, 10});
    InputFeed::SetTouch(31, Began, {50, 50});
    // The end arrives in the frame of the beginning and is held back, so this frame still shows
    // Began and the next one Ended.
    InputFeed::SetTouch(31, Ended, {50, 50});
    EXPECT_EQ(FingersThisFrame(), (Fingers{{0, Began}, {1, Began}}));

    InputFeed::SetTouch(700, Moved, {15, 10});
    InputFeed::SetTouch(700, Moved, {20, 5});
    // Moves within a frame add up: from (10, 10) to (20, 5) is (10, -5).
    EXPECT_EQ(Input::touches()[0].delta, Vec2(10, -5));
    EXPECT_EQ(FingersThisFrame(), (Fingers{{0, Moved}, {1, Ended}}));

    // The finger that ended has given its number back, so the new touch is 1 again, not 2.
    InputFeed::SetTouch(31, Began, {60, 60});
    EXPECT_EQ(FingersThisFrame(), (Fingers{{0, Stationary}, {1, Began}}));
    InputFeed::ReleaseAll();
    EXPECT_EQ(FingersThisFrame(), (Fingers{{0, Cancelled}, {1, Cancelled}}));
    EXPECT_EQ(FingersThisFrame(), Fingers{});
}

TEST(Input, KeysAreParsedByName) {
    const std::pair<const char*, std::optional<Key>> cases[] = {{"w", Key::W},
                                                                {"F", Key::F},
                                                                {"F12", Key::F12},
                                                                {"1", Key::Digit1},
                                                                {"Digit9", Key::Digit9},
                                                                {"Escape", Key::Escape},
                                                                {"MouseMiddle", Key::MouseMiddle},
                                                                {"F13", std::nullopt},
                                                                {"", std::nullopt}};
    for (const auto& [name, key] : cases)
        EXPECT_EQ(ParseKey(name), key) << name;
}

} // namespace
} // namespace corvane
