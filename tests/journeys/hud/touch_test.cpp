/*
 * Plays battles on the phone layout with simulated fingers, each followed by its number through
 * Began, Moved and then Ended or Cancelled. The tests judge a touch by its effect: the distance
 * walked, the turn of the player, the shots sent or the widgets shown. A touch takes effect only
 * as frames run, so a check comes after Stride, Run or Step. The last test also goes through the
 * stored preferences from which the battle screen places its buttons.
 */
#include "battle/movement/player_sit.h"
#include "battle_scene/controls/button_layout.h"
#include "battle_scene/hud/in_game_ui.h"
#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "journeys/weapons/weapon_journey.h"

namespace corvane {
namespace {

using enum TouchPhase;

class Thumbs : public WeaponJourney {
protected:
    Thumbs() { Set("platform", "android"); }

    static Vec2 MiddleOf(std::string_view name) { return Shown<Rect>(name).screenArea().center(); }
    /// How far the player goes in half a second, once he has gathered or lost his speed.
    float Stride() {
        Run(0.4f);
        const Vec3 start = me().object().position();
        Run(0.5f);
        return glm::distance(start, me().object().position());
    }
    static float Yaw() { return DeltaAngle(0, me().object().eulerAngles().y); }
};

TEST_F(Thumbs, OneWalksWhileTheOtherTurnsAndFires) {
    StartOnlineBattle({.mode = EGameModeType::MODETYPE_TEAMSLAYER}, {&foe, &mate});
    Run(1.5f);
    Shot("phone");
    MoveToRange();
    driver.SetTouch(0, Began, {400, 400});
    EXPECT_LT(Stride(), 0.01f) << "a resting finger";
    driver.SetTouch(0, Moved, {400, 419});
    EXPECT_LT(Stride(), 0.01f) << "the dead zone";
    // The finger is now 500 above the point where it landed, but the knob stops at y 540, which is
    // 140 above it.
    driver.SetTouch(0, Moved, {400, 900});
    EXPECT_GT(Stride(), 2);
    EXPECT_NEAR(MiddleOf("pointer").y, 540, 0.5f);
    EXPECT_EQ(Yaw(), 0);

    const Vec2 trigger = MiddleOf("shotBtn");
    driver.SetTouch(1, Began, trigger);
    // One finger does both jobs: it keeps the trigger held and, dragged 100 to the right, turns
    // the player. The first finger has not moved, so the walk must go on.
    driver.SetTouch(1, Moved, trigger + Vec2{100, 0});
    EXPECT_GT(Stride(), 2);
    EXPECT_GT(Yaw(), 10);
    EXPECT_GT(standIn.udp.Count(Command::Fire), 3u);

    driver.SetTouch(1, Cancelled, trigger);
    driver.SetTouch(0, Ended, {400, 900});
    EXPECT_LT(Stride(), 0.01f) << "a lifted finger";

    // The next finger gets the number of the camera's cancelled one.
    driver.SetTouch(0, Began, MiddleOf("scoreButton") - Vec2{0, 200});
    driver.SetTouch(0, Cancelled, MiddleOf("scoreButton"));
    // The same number now lands on the stick's side. It walks only if the cancelled touch has let
    // go of it.
    driver.SetTouch(0, Began, {400, 400});
    driver.SetTouch(0, Moved, {500, 400});
    EXPECT_GT(Stride(), 2);
    driver.SetTouch(0, Cancelled, {500, 400});
    EXPECT_LT(Stride(), 0.01f) << "a cancelled finger";
}

TEST_F(Thumbs, AFixedStickStartsOnlyOnItsBase) {
    EnterRange();
    Tap("optionButton");
    Tap("FixedJoystickTabs/choice1");
    Tap("closeOptionsButton");
    const Vec2 base = MiddleOf("background");
    // With a fixed stick, a touch 300 above the base does not take hold, and dragging it further
    // does not help.
    driver.SetTouch(0, Began, base + Vec2{0, 300});
    driver.SetTouch(0, Moved, base + Vec2{0, 400});
    EXPECT_LT(Stride(), 0.01f);
    driver.SetTouch(0, Ended, base);
    // The lifted finger gets a frame of its own before the same number goes down again.
    Step();
    // No move is needed here: the stick measures from its fixed centre, and 80 is already beyond
    // the dead zone.
    driver.SetTouch(0, Began, base + Vec2{0, 80});
    EXPECT_GT(Stride(), 2);
    EXPECT_EQ(MiddleOf("background"), base);
}

TEST_F(Thumbs, ButtonsDriveTheirKeysAndTheBackKeyAsksToLeave) {
    EnterRange(EGameModeType::MODETYPE_SINGLE);
    Tap("tab1");
    Run(1.5f);
    EXPECT_EQ(held().OriginName, "BerettaM92F");
    EXPECT_TRUE(IsShown("select1") && !IsShown("select0"));
    driver.SetTouch(0, Began, MiddleOf("sitBtn"));
    CatchUp();
    EXPECT_TRUE(me()._PlayerSit->IsSit && IsShown("sitMark"));

    Tap("scoreButton");
    EXPECT_TRUE(IsShown("scoreUI"));
    // One press does two things, closing the score table and opening the question; the next press
    // only closes the question.
    Press(Key::Escape);
    EXPECT_TRUE(IsShown("exitPopup") && !IsShown("scoreUI"));
    Press(Key::Escape);
    EXPECT_FALSE(IsShown("exitPopup"));
    Tap("escapeButton");
    EXPECT_TRUE(IsShown("exitPopup"));
}

TEST_F(Thumbs, TheFirstBattleStoresTheDefaultLayoutAndASavedOneOverridesIt) {
    EnterRange();
    // The suffix _0 belongs to the default slot and _1 to the saved one, which stays empty until
    // something is stored there.
    EXPECT_EQ(Preferences::GetFloat("ShotPosX2_0"), 690);
    EXPECT_EQ(Preferences::GetFloat("WeaponInfoScale2_0"), 1);
    EXPECT_FALSE(Preferences::Has("ShotPosX2_1"));

    // Copies the whole default layout first, so the values changed below belong to a complete set.
    ButtonLayout::Load(ButtonLayout::Slot::Default)->Store(ButtonLayout::Slot::Saved);
    Preferences::SetFloat("MovePosX2_1", 300);
    Preferences::SetFloat("ShotScale2_1", 1.5f);
    Preferences::SetFloat("ShotOpacity2_1", 0.5f);
    Preferences::SetInt("JumpActive2_1", 1);
    InGameUI::current()->LoadButtonData();
    // A scale of 1.5 gives 330, so the button is 220 wide at scale 1.
    EXPECT_NEAR(Shown<Rect>("shotBtn").screenArea().size().x, 330, 0.1f);
    EXPECT_EQ(Shown<Rect>("shotBtn").opacity(), 0.5f);
    // The jump button is hidden with JumpActive2_1 at 1, so that value must not be read as
    // "visible".
    EXPECT_FALSE(IsShown("jumpBtn") || IsShown("zoomBtn") || IsShown("weaponSetObj"));

    driver.SetTouch(0, Began, {400, 600});
    driver.SetTouch(0, Moved, {500, 600});
    EXPECT_LT(Stride(), 0.01f);
    EXPECT_GT(Yaw(), 10) << "the thumbs have changed sides";
    driver.SetTouch(1, Began, {1200, 700});
    driver.SetTouch(1, Moved, {1200, 800});
    EXPECT_GT(Stride(), 2);
}

} // namespace
} // namespace corvane
