/*
 * Plays one room with two real clients: this test process hosts, and a second client runs as its
 * own process, driven by text commands. The host opens the room, the guest joins and reports
 * ready, and both must end up in the scene of the map the host picked.
 */
#include "engine/core/scenes.h"
#include "support/drive_process.h"
#include "support/room_journey.h"
#include "support/scratch_folder.h"

#include <algorithm>

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

using TwoClientsInARoom = RoomJourney;

TEST_F(TwoClientsInARoom, MeetInARoomAndLoadTheSameMap) {
    standIn.AccountOf("Tiger").platformId = "tiger@local.invalid";
    HostRoom(EGameModeType::MODETYPE_TEAM);
    // The callback steps this client whenever the other process is being waited for, so the host
    // keeps answering during Tiger's long waits.
    DriveProcess tiger{{"account=tiger", "data_dir=" + ScratchFolder() + "/tiger"}, [this] { Step(); }};
    tiger.KeepSaleShut();
    tiger.Do({"pref ServiceCheck TRUE", "pref AutoLogin 2", "wait LoginUI 60", "run 0.5", "tap startButton",
              "wait Lobby_MainUI 60"});
    // The loading screen takes every tap for as long as it stands.
    RunUntil(
        [&] {
            tiger.Do({"run 0.1"});
            const Data dump = tiger.Ask("dump");
            return std::ranges::none_of(dump["screens"].items(),
                                        [](const Data& screen) { return screen.AsString().ends_with("LoadingUI"); });
        },
        60);
    tiger.Do({"tap roomListButton", "wait Lobby_WaitingRoomUI", "tap TitleText", "tap TitleText",
              "wait Lobby_EnterRoomUI", "tap position3"});
    Tap("Map_BG");
    Tap("slot/map2");
    Tap("Popup_SelectMapUI/okButton");
    tiger.Do({"tap readyButton"});
    // Both sides have to advance for the ready mark to arrive: the question runs Tiger for 0.05 s,
    // and RunUntil steps the host.
    RunUntil([&] { return tiger.Ask("run 0.05")["ok"].AsBool() && IsShown("position3/readyObj"); });
    EXPECT_THAT(ShownMembers(), ElementsAre("Robin", "Tiger"));
    EXPECT_THAT(tiger.Texts(), IsSupersetOf({std::string("Robin"), std::string("Tiger"), TextOf("mapNameText")}));

    AwaitStartButton();
    Tap("startButton");
    tiger.Do({"wait InGameUI 60"});
    Wait("InGameUI", 60);
    EXPECT_EQ(tiger.Ask("dump")["scene"].AsString(), "ffa_shanghai");
    EXPECT_EQ(Scenes::current(), "ffa_shanghai");
}

} // namespace
} // namespace corvane
