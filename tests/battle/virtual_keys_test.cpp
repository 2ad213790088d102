/*
 * Records how the jump key reads frame by frame while the keyboard or on-screen buttons drive it.
 * The fixture shows two buttons bound to the same key, and the watcher's string is compared with
 * the expected sequence.
 */
#include "battle/input/input_manager.h"
#include "engine/core/settings.h"
#include "engine/input/input_feed.h"
#include "support/ui_test.h"

namespace corvane {
namespace {

using enum TouchPhase;

/// Writes down how the jump key reads in each frame's updates: down, held and up as letters.
class KeyWatcher final : public Component {
public:
    std::string seen;

private:
    void Update() override {
        seen += InputManager::GetKeyDown(KeyEvent::Jump) ? "D" : "";
        seen += InputManager::GetKey(KeyEvent::Jump) ? "H" : "";
        // Each frame adds exactly one dot, so the dots count frames. A tap held for two frames and
        // released for two reads "DH.H.U..".
        seen += InputManager::GetKeyUp(KeyEvent::Jump) ? "U." : ".";
    }
};

class VirtualKeys : public UiTest {
protected:
    VirtualKeys() {
        InputManager::Load("InputManager");
        ShowQml(R"(Overlay {
            Button { objectName: "jump"; x: 40; y: 40; Code.components: ({ ButtonInput: { Key: "Jump" } }) }
            Button { objectName: "other"; x: 900; y: 40; Code.components: ({ ButtonInput: { Key: "Jump" } }) }
        })");
        Step();
    }
    void TapSpace() {
        InputFeed::SetKey(Key::Space, true);
        Step(2);
        InputFeed::SetKey(Key::Space, false);
        Step(2);
    }

    KeyWatcher& watcher = Object::Create("watcher").AddComponent<KeyWatcher>();
};

TEST_F(VirtualKeys, TheKeyboardCountsOnlyOnADesktop) {
    // The watcher exists before the fixture's own Step, so its string already holds that frame.
    watcher.seen.clear();
    TapSpace();
    ASSERT_FALSE(Settings::Override("platform=android"));
    TapSpace();
    EXPECT_EQ(watcher.seen, "DH.H.U......");
}

TEST_F(VirtualKeys, AHeldButtonGoesDownOnceAndIsDroppedSilentlyWhenHidden) {
    watcher.seen.clear();
    Finger(1, Began, CenterOf("jump"));
    Finger(2, Began, CenterOf("other"));
    Finger(1, Ended, CenterOf("jump"));
    Finger(2, Ended, CenterOf("other"));
    // Each Finger call takes one frame here. The key goes up in the third, when the first finger
    // leaves, although the second still holds its button.
    EXPECT_EQ(std::exchange(watcher.seen, ""), "DH.H.U..");

    Finger(1, Began, CenterOf("jump"));
    // No Ended follows: hiding the button ends the hold by itself, and no "U" is written.
    Named("jump").SetActive(false);
    Step(2);
    EXPECT_EQ(watcher.seen, "DH...");
}

} // namespace
} // namespace corvane
