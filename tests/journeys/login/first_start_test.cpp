#include "engine/core/scenes.h"
#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "support/bytes.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

using testing::ElementsAre;

TEST_F(Journey, ANewPlayerAcceptsTheTermsSignsInAndNamesACharacter) {
    Wait("TeamsOfServiceUI");
    Shot("terms");
    Tap("googleButton");
    EXPECT_TRUE(IsShown("googleButton")) << "the terms cover the sign-in";
    Tap("consentButton");
    Run(2);
    Shot("sign-in");
    Tap("googleButton");
    RunUntil([] { return IsShown("startButton"); });
    Shot("start");
    Tap("startButton");

    Wait("Popup_Create_Nickname");
    Type("inputfield", "Robin");
    Tap("checkButton");
    RunUntil([] { return IsShown("Check_success"); });
    Shot("nickname");
    Tap("createButton");
    Wait("Lobby_MainUI");

    EXPECT_EQ(standIn.clientAccount().nickname, "Robin");
    EXPECT_EQ(MyAccount().nick, "Robin");
    EXPECT_EQ(Preferences::GetString("ServiceCheck"), "TRUE");
    EXPECT_EQ(Preferences::GetInt("AutoLogin"), 2);
    // Requests after the thirteenth are cut off, because ElementsAre wants the exact length. A
    // shorter road would be filled up with zeros and fail.
    std::vector<CommandId> road = standIn.tcp.commands();
    road.resize(13);
    EXPECT_THAT(road, ElementsAre(30000, 50, 52, 54, 100, 102, 115, 116, 118, 1214, 20700, 104, 110));
}

TEST_F(LobbyJourney, AReturningPlayerOnlyPressesStart) {
    robin().sp = 12345;
    robin().cash = 678;
    RunUntil([] { return IsShown("startButton"); });
    EXPECT_FALSE(IsOpen("TeamsOfServiceUI") || IsShown("googleButton") || IsShown("facebookButton"));
    // The caption fades in and out, so it is sampled twice: faint after 0.8 seconds, strong after
    // 1.7.
    Run(0.8f);
    EXPECT_LT(Shown<Image>("caption").alpha(), 0.2f);
    Run(0.9f);
    EXPECT_GT(Shown<Image>("caption").alpha(), 0.8f);

    EnterLobby();
    EXPECT_THAT(TextsIn("LobbyTopUI"), testing::IsSupersetOf({"12,345", "678"}));
    EXPECT_THAT(TextsIn("Lobby_MainUI"), testing::Contains("Robin"));
}

} // namespace
} // namespace corvane
