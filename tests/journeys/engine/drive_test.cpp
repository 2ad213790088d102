/*
 * Checks the text commands that operate the client. The fixture's tests hand single lines to
 * RunCommand and compare the JSON answers with what really happened to widgets and input. The last
 * test starts a whole client through DriveProcess and judges it by its answers, its exit code and
 * the files it leaves behind.
 */
#include "drive/commands.h"
#include "engine/core/files.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "support/drive_process.h"
#include "support/journey.h"
#include "support/scratch_folder.h"

namespace corvane {
namespace {

class DriveCommands : public Journey {
protected:
    std::string Say(std::string_view line) { return RunCommand(game, driver, line); }
};

// Compared as a whole string, so a success answer with any additional field would fail.
constexpr std::string_view kOk = R"({"ok":true})";

TEST_F(DriveCommands, ABadLineGetsOneClearAnswer) {
    // Each error is matched by its beginning. An infinite time is turned down like a missing one,
    // and tap takes the rest of the line as the widget's name, spaces included.
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "there is no command \"dance\""},
        {"run", "usage: run SECONDS"},
        {"run inf", "usage: run SECONDS"},
        {"mouse 1 2 3", "usage: mouse DX DY"},
        {"key W sideways", "usage: key NAME down|up|press"},
        {"key Banana down", "there is no key \"Banana\""},
        {"touch x down 1 1", "usage: touch ID down|move|up|cancel X Y"},
        {"tap nothing here", "no widget \"nothing here\" is shown"},
        {"wait ResultUI 0.5", "\"ResultUI\" did not open within 0.5 s"},
    };
    for (const auto& [line, error] : cases) {
        const Data answer = Data::Parse(Say(line)).value();
        EXPECT_FALSE(answer["ok"].AsBool(true)) << line;
        EXPECT_THAT(answer["error"].AsString(), testing::StartsWith(error));
    }
}

TEST_F(DriveCommands, TapsAndTypingAreRealSoAPopupStopsThem) {
    Run(3);
    // Clears the screens already open, so that the dump at the end lists only Form and the
    // message.
    UIManager::DestroyAll();
    Step();
    Instantiate("Test/Form", UIManager::instance().MainCanvas)->SetName("Form");
    int clicks = 0;
    Shown<Button>("send").clicked.Add([&] { ++clicks; });

    // The quotes mark where a name with a space ends; everything after it is typed as it stands.
    EXPECT_EQ(Say("type \"first name\" 로빈 the second"), kOk);
    EXPECT_EQ(TextOf("first name"), "로빈 the second");
    EXPECT_EQ(Say("tap Form/send"), kOk);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Say("key W down"), kOk);
    EXPECT_TRUE(Input::IsHeld(Key::W));
    EXPECT_EQ(Say("key W up"), kOk);
    // A press is one frame down and the next up.
    std::vector<std::string> frames;
    // Samples the key once a frame while the command runs. The handler refers to a local vector,
    // so it is removed before the test ends.
    const HandlerId watch = World::On(Phase::Present).Add([&] {
        frames.push_back(Input::WentDown(Key::Q) ? "down" : Input::CameUp(Key::Q) ? "up" : "");
    });
    EXPECT_EQ(Say("key Q press"), kOk);
    World::On(Phase::Present).Remove(watch);
    EXPECT_THAT(frames, testing::ElementsAre("down", "up"));
    EXPECT_FALSE(Input::IsHeld(Key::Q));

    UIManager::OpenTextUI("Title", "Text");
    // The command still answers ok, because the tap was made, but the message catches it and the
    // click count stays at 1.
    EXPECT_EQ(Say("tap send"), kOk);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Say("run 1"), kOk);
    const Data dump = Data::Parse(Say("dump")).value();
    EXPECT_EQ(dump["screens"].ToJson(), R"(["Form","TextUI"])");
    EXPECT_THAT(
        dump["widgets"].ToJson(),
        testing::HasSubstr(R"(Form/send","kind":"Button","text":"Send","rect":[20,940,300,100],"enabled":true)"));
}

TEST(DriveProgram, StoresPreferencesTakesPicturesAndEndsWithItsInput) {
    StandIn standIn;
    DriveProcess client{{"data_dir=" + ScratchFolder()}, [&] { standIn.Run(1.0 / 60); }};
    client.Do({"pref Level 3", "pref Motto two words", "run 0.1", "shot " + ScratchFolder() + "/shot.png"});
    EXPECT_EQ(client.Ask("dump")["scene"].AsString(), "Title");
    // Both files are read only after the client has ended, so neither is still being written.
    EXPECT_EQ(client.Finish(), 0);
    EXPECT_THAT(Files::Read(ScratchFolder() + "/preferences.json").value(),
                testing::HasSubstr(R"("Level":3,"Motto":"two words")"));
    EXPECT_THAT(Files::Read(ScratchFolder() + "/shot.png").value(), testing::StartsWith("\x89PNG"));

    // An unknown platform ends the program with code 2, and no server is needed for that.
    EXPECT_EQ(DriveProcess({"platform=toaster"}, {}).Finish(), 2);
}

} // namespace
} // namespace corvane
