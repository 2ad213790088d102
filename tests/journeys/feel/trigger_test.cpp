#include "battle/input/input_manager.h"
#include "engine/input/input_feed.h"
#include "engine/ui/widgets.h"
#include "engine/ui/window.h"
#include "journeys/weapons/weapon_journey.h"

namespace corvane {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class Trigger : public WeaponJourney {
protected:
    std::size_t Shots() { return standIn.udp.Count(Command::Fire); }

    /// Down and up again before the next frame, as a quick click or tap is.
    void Click() {
        Window::SendKey(Key::MouseLeft, true);
        Window::SendKey(Key::MouseLeft, false);
        Step();
    }
};

TEST_F(Trigger, AClickWithinOneFrameFiresAndAHeldTriggerKeepsTheRate) {
    EnterRange();
    Click();
    CatchUp();
    EXPECT_EQ(Shots(), 1u);

    // The next click comes while the gun is still cycling, and is kept until it may fire.
    Step(2);
    Click();
    CatchUp();
    EXPECT_EQ(Shots(), 2u);
    Run(1);
    EXPECT_EQ(Shots(), 2u) << "a click is one shot";

    standIn.udp.ClearLog();
    InputFeed::SetKey(Key::MouseLeft, true);
    Run(1);
    InputFeed::SetKey(Key::MouseLeft, false);
    CatchUp();
    // 720 rounds a minute, each on the next whole frame.
    EXPECT_THAT(Shots(), AllOf(Ge(10u), Le(12u)));
}

TEST_F(Trigger, AKeptClickLapsesWhileTheHandsAreBlocked) {
    EnterRange();
    Click();
    Click();
    // The second click is kept while the gun cycles, and the round ends before it may fire.
    InputBlock::All = true;
    Run(0.5f);
    InputBlock::All = false;
    Step();
    CatchUp();
    EXPECT_EQ(Shots(), 1u) << "no shot without a press";
}

class TriggerOnAPhone : public Trigger {
protected:
    TriggerOnAPhone() { Set("platform", "android"); }
};

TEST_F(TriggerOnAPhone, ATapWithinOneFrameFires) {
    EnterRange();
    const Vec2 button = Shown<Rect>("shotBtn").screenArea().center();
    Window::SendTouch(1, TouchPhase::Began, button);
    Window::SendTouch(1, TouchPhase::Ended, button);
    Step();
    CatchUp();
    EXPECT_EQ(Shots(), 1u);
}

} // namespace
} // namespace corvane
