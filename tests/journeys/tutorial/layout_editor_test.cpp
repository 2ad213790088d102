/*
 * Arranges the touch buttons in the layout editor and checks that battles follow the stored
 * result. The editor writes its layout to Preferences, with keys ending in 2_0 for the default
 * arrangement and in 2_1 for the player's own, and a battle reads them back without the editor.
 * Tests therefore move from editor actions to stored values and on to the HUD, in one case also in
 * a second process that shares the data folder.
 */
#include "battle_scene/controls/button_setting_ui.h"
#include "battle_scene/controls/joy_stick_ui.h"
#include "battle_scene/hud/in_game_ui.h"
#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "engine/ui/window.h"
#include "foundation/screens/ui_manager.h"
#include "journeys/tutorial/tutorial_journey.h"
#include "network/send.h"
#include "support/drive_process.h"
#include "support/scratch_folder.h"

namespace corvane {
namespace {

using enum TouchPhase;

// Turns a dumped rectangle of x, y, width and height into two corners: 100, 200, 50, 40 becomes
// (100, 200) and (150, 240).
Area AreaOf(const Data& rect) {
    const Vec2 corner{rect[0].AsFloat(), rect[1].AsFloat()};
    return {corner, corner + Vec2{rect[2].AsFloat(), rect[3].AsFloat()}};
}

/// The HUD's touch buttons that are shown, each with its place and size in whole pixels.
std::map<std::string, std::string> HudButtons(const std::vector<WidgetInfo>& shown) {
    std::map<std::string, std::string> buttons;
    for (const WidgetInfo& widget : shown) {
        const std::string name = widget.path.substr(widget.path.rfind('/') + 1);
        if (widget.path.find("/InGameUI/") == std::string::npos || !name.ends_with("Btn"))
            continue;
        // Rounding lets positions from this process be compared with those read from another one's
        // dump, without failing on tiny float differences.
        const auto whole = [](float value) { return std::lround(value); };
        buttons[name] = fmt::format("{} {} {} {}", whole(widget.area.min.x), whole(widget.area.min.y),
                                    whole(widget.area.size().x), whole(widget.area.size().y));
    }
    return buttons;
}

/// The layout editor on a phone, whose touch buttons it arranges.
class LayoutEditor : public BattleJourney {
protected:
    // The platform is set in the constructor because it has to be in place before the fixture's
    // setup runs.
    LayoutEditor() { Set("platform", "android"); }

    static Vec2 MiddleOf(std::string_view name) { return Shown<Rect>(name).screenArea().center(); }
    void Drag(std::string_view name, Vec2 to) {
        const Vec2 from = MiddleOf(name);
        driver.SetTouch(0, Began, from);
        Step();
        // The finger passes through a point halfway, with a step after each phase, so the client
        // sees a movement and not a tap or a jump.
        driver.SetTouch(0, Moved, (from + to) / 2.f);
        Step();
        driver.SetTouch(0, Moved, to);
        Step();
        driver.SetTouch(0, Ended, to);
        Step(2);
    }
    void OpenFromTheLobby() {
        EnterLobby();
        Tap("topSettingButton");
        Wait("Lobby_OptionUI");
        Tap("controlsTab");
        Tap("buttonSettingButton");
        Wait("ButtonSettingUI");
        Step(2);
    }
    void SaveAndConfirm() {
        Tap("saveButton");
        // Saving first asks for confirmation and then reports success, so OK is pressed on two
        // different messages.
        EXPECT_TRUE(ShowsMessage(18, 3205));
        TapText("OK");
        Step(2);
        EXPECT_TRUE(ShowsMessage(25, 1203));
        TapText("OK");
        Run(0.5f);
    }
    void SignInAgain() {
        standIn.DropClient();
        SendToGameServer(QV_CHECKBALANCE_REQ);
        Wait("TextUI");
        Tap("TextUI/okButton");
        EnterLobby();
    }
};

TEST_F(LayoutEditor, AMovedScaledFadedAndHiddenLayoutIsWhatTheNextBattleShows) {
    OpenFromTheLobby();
    EXPECT_TRUE(Preferences::Has("ShotPosX2_0")) << "the first opening stores the default";
    EXPECT_FALSE(Preferences::Has("ShotPosX2_1"));
    EXPECT_FALSE(IsShown("controls")) << "nothing is selected";
    Shot("layout-editor");

    Drag("reloadEdit", {1300, 700});
    // Dragging does not leave the button selected; otherwise this tap would deselect it and the
    // name below would not show.
    Tap("reloadEdit");
    EXPECT_EQ(TextOf("uiBtnName"), "Reload");
    EXPECT_EQ(TextOf("uiScaleCount"), "50");
    for (int i = 0; i < 3; ++i)
        Tap("scaleUp");
    for (int i = 0; i < 4; ++i)
        Tap("opacityDown");
    // A press changes either count by 5: the scale goes from 50 to 65 in three, the opacity from
    // 100 to 80 in four.
    EXPECT_EQ(TextOf("uiScaleCount"), "65");
    EXPECT_EQ(TextOf("uiOpacityCount"), "80");
    Shot("layout-editor-selected");
    Tap("jumpEdit");
    EXPECT_TRUE(IsShown("hideObj"));
    Tap("hideChoice1");
    EXPECT_TRUE(IsShown("jumpEdit/hiddenMark"));
    Tap("shotEdit");
    EXPECT_FALSE(IsShown("hideObj")) << "a battle needs its trigger";
    Tap("weaponInfoEdit");
    EXPECT_FALSE(IsShown("opacityObj"));
    Tap("weaponInfoEdit");
    EXPECT_FALSE(IsShown("controls")) << "a second click deselects";
    Shot("layout-editor-changed");
    SaveAndConfirm();
    WaitUntilClosed("ButtonSettingUI");
    EXPECT_TRUE(IsShown("controlsPage")) << "the options come back on their controls";

    // Places are stored from the middle of the screen, (960, 540): 1300 - 960 = 340 and 700 - 540
    // = 160.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("ReloadPosX2_1"), 340);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("ReloadPosY2_1"), 160);
    // The count runs from 0 to 100 over scales from 0.35 to 1.65, so 65 gives 0.35 + 0.65 * 1.3 =
    // 1.195, and the starting 50 gives 1.
    EXPECT_NEAR(Preferences::GetFloat("ReloadScale2_1"), 1.195f, 1e-4f);
    // Opacity runs from 0.2 to 1, so a count of 80 gives 0.2 + 0.8 * 0.8 = 0.84.
    EXPECT_NEAR(Preferences::GetFloat("ReloadOpacity2_1"), 0.84f, 1e-4f);
    // The stored value reads the other way round from its key: 1 means hidden and 0 means shown.
    EXPECT_EQ(Preferences::GetInt("JumpActive2_1"), 1);
    EXPECT_EQ(Preferences::GetInt("ReloadActive2_1"), 0);

    StartTraining(1);
    EXPECT_EQ(UIManager::FindUI(eUItype::ButtonSettingUI), nullptr) << "the battle reads the stored layout itself";
    Object& reload = Shown("reloadBtn");
    EXPECT_EQ(reload.localPosition(), Vec3(340, 160, 0));
    EXPECT_NEAR(reload.localScale().x, 1.195f, 1e-4f);
    EXPECT_NEAR(reload.GetComponent<Rect>()->opacity(), 0.84f, 1e-4f);
    EXPECT_FALSE(IsShown("jumpBtn"));
    EXPECT_TRUE(IsShown("sitBtn"));
    Shot("layout-in-battle");
    // Recorded before the client is dropped, as the buttons it describes are compared with those
    // of the next run.
    const std::map<std::string, std::string> here = HudButtons(Window::ShownWidgets());

    // The same folder, read by a new run of the client.
    standIn.DropClient();
    // The new run gets the same window size, because the buttons are compared in pixels.
    const Vec2 size = Window::size();
    DriveProcess restarted{
        {"data_dir=" + ScratchFolder() + "/data", "platform=android", fmt::format("window_size={}x{}", size.x, size.y)},
        [this] { standIn.Run(1.0 / 60); }};
    restarted.Do({"wait LoginUI", "run 0.5", "tap LoginUI/startButton", "wait Lobby_MainUI 30", "run 1",
                  "tap roomListButton", "wait Lobby_WaitingRoomUI", "run 0.5", "tap practiceButton",
                  "wait Lobby_EnterRoomUI", "run 1.5", "tap Lobby_EnterRoomUI/startButton", "wait InGameUI 60",
                  "run 2"});
    const Data dump = restarted.Ask("dump");
    EXPECT_EQ(dump["warnings"].ToJson(), "[]");
    std::vector<WidgetInfo> shown;
    for (const Data& widget : dump["widgets"].items())
        shown.push_back({.path = widget["path"].AsString(), .area = AreaOf(widget["rect"])});
    const std::map<std::string, std::string> there = HudButtons(shown);
    EXPECT_EQ(there, here) << "the same buttons, in the same places and sizes";
    EXPECT_FALSE(there.contains("jumpBtn"));
    EXPECT_TRUE(there.contains("reloadBtn"));
    EXPECT_TRUE(there.contains("sitBtn"));
}

TEST_F(LayoutEditor, AFirstBattleStoresTheEditorsArrangementAndKeepsNoEditor) {
    // The editor has not been opened here, so the battle has to bring about the default
    // arrangement itself.
    StartTraining(1);
    ASSERT_TRUE(Preferences::Has("ReloadPosX2_0")) << "the editor's arrangement is the default layout";
    EXPECT_FALSE(Preferences::Has("ReloadPosX2_1"));
    EXPECT_EQ(UIManager::FindUI(eUItype::ButtonSettingUI), nullptr) << "made to store it, and let go";
    EXPECT_EQ(Shown("reloadBtn").localPosition(),
              Vec3(Preferences::GetFloat("ReloadPosX2_0"), Preferences::GetFloat("ReloadPosY2_0"),
                   Preferences::GetFloat("ReloadPosZ2_0")));
}

TEST_F(LayoutEditor, ResetAndADeclinedSaveStoreNothing) {
    OpenFromTheLobby();
    const Vec2 home = MiddleOf("zoomEdit");
    Drag("zoomEdit", {900, 300});
    Tap("resetButton");
    EXPECT_EQ(MiddleOf("zoomEdit"), home);
    // Moved again after the reset, so that there is a change for the declined save to throw away.
    Drag("zoomEdit", {900, 300});
    Tap("saveButton");
    TapText("CANCEL");
    WaitUntilClosed("ButtonSettingUI");
    EXPECT_FALSE(Preferences::Has("ShotPosX2_1"));
}

TEST_F(LayoutEditor, ScaleAndOpacityStayInTheirRangesAndNeedAChosenButton) {
    OpenFromTheLobby();
    Tap("reloadEdit");
    // Ten presses already reach 100 from 50; the other five must change nothing.
    for (int i = 0; i < 15; ++i)
        Tap("scaleUp");
    EXPECT_EQ(TextOf("uiScaleCount"), "100");
    EXPECT_FLOAT_EQ(Shown("reloadEdit").localScale().x, 1.65f);
    // From 100, twenty presses reach 0 for both values, and the remaining five must not go below
    // the smallest scale and opacity.
    for (int i = 0; i < 25; ++i) {
        Tap("scaleDown");
        Tap("opacityDown");
    }
    EXPECT_FLOAT_EQ(Shown("reloadEdit").localScale().x, 0.35f);
    EXPECT_FLOAT_EQ(Shown("reloadEdit/face").GetComponent<Rect>()->opacity(), 0.2f);
    Tap("reloadEdit");
    EXPECT_FALSE(IsShown("scaleUp"));
    // The button is hidden without a selection and cannot be tapped, so its handler is called
    // directly to show that it changes nothing by itself.
    UIManager::FindUI<ButtonSettingUI>()->OnClick_Scale(true);
    EXPECT_FLOAT_EQ(Shown("reloadEdit").localScale().x, 0.35f) << "nothing is chosen";
}

TEST_F(LayoutEditor, TheStickMovedRightInABattleSwapsTheHalvesAtOnce) {
    StartTraining(1);
    EXPECT_EQ(InGameUI::current()->joystickUI->isLeft, JoyStickUI::TouchPart::Left);
    Tap("optionButton");
    Tap("buttonSettingButton");
    Wait("ButtonSettingUI");
    Step(2);
    EXPECT_EQ(UIManager::FindUI(eUItype::LobbyTopUI), nullptr) << "a battle has no top bar to hide";
    // Across the middle at 960, which is what makes the stick belong to the right half.
    Drag("moveEdit", {1500, 300});
    Shot("layout-editor-battle");
    SaveAndConfirm();
    WaitUntilClosed("ButtonSettingUI");
    // The running battle takes the new side from the save, without being started again.
    EXPECT_EQ(InGameUI::current()->joystickUI->isLeft, JoyStickUI::TouchPart::Right);
    EXPECT_GT(Shown<Rect>("joystickUI").screenArea().center().x, 960);

    // The options have to close first, so that the touch below reaches the battle.
    Tap("closeOptionsButton");
    const Vec3 start = me().object().position();
    // This touch starts in the half that did not hold the stick before and is pushed 500 pixels
    // along y; the player must move by more than 1.
    driver.SetTouch(0, Began, {1500, 400});
    driver.SetTouch(0, Moved, {1500, 900});
    Run(1);
    driver.SetTouch(0, Ended, {1500, 900});
    EXPECT_GT(glm::distance(start, me().object().position()), 1) << "the right half walks now";
}

} // namespace
} // namespace corvane
