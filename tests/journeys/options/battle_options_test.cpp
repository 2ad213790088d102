/*
 * Changes an option inside an online battle, leaves the battle, and follows the effects on the
 * server, on the other player and on the options window of the lobby.
 */
#include "engine/input/input.h"
#include "foundation/options/game_optione.h"
#include "support/battle_journey.h"
#include "support/bytes.h"

namespace corvane {
namespace {

using enum EGameModeType;
using testing::ElementsAre;

class BattleOptions : public BattleJourney {
protected:
    Puppet tiger{standIn, "Tiger"};
};

TEST_F(BattleOptions, LeavingTellsTheOthersAndTheLobbyWindowKeepsWhatThePanelChanged) {
    StartOnlineBattle({.mode = MODETYPE_TEAMSLAYER, .condition = 5}, {&tiger});
    // Taken while the battle still runs, to be compared with the notice that the other player gets
    // afterwards.
    const std::uint16_t myId = standIn.clientPlayer().id;
    Press(Key::Escape);
    Tap("settingsButton");
    for (int step = 0; step < 20; ++step)
        Tap("CameraSensitivity/plusButton");
    Tap("closeOptionsButton");
    EXPECT_EQ(Game_Optione::instance().CameraSensitivifyValue(), 1);

    // Both logs are emptied here so that what follows holds the traffic of leaving and nothing
    // from the battle.
    standIn.tcp.ClearLog();
    tiger.Clear();
    Press(Key::Escape);
    Press(Key::Enter);
    WaitForLobby();
    EXPECT_EQ(standIn.udp.Count(IngameProtocol::EXIT_DURINGPLAY_REQ), 1u);
    std::vector<CommandId> sent = standIn.tcp.commands();
    // Later lobby traffic is cut off. Had fewer than two commands been sent, the padding would
    // fail the comparison.
    sent.resize(2);
    EXPECT_THAT(sent, ElementsAre(QV_EXITGAME_REQ, QV_SAVEEQUIPDURATIONINDB_REQ));
    EXPECT_THAT(standIn.tcp.Bodies(QV_EXITGAME_REQ), ElementsAre(Bytes(41, 0)));
    Packet left = tiger.Expect(QV_LEAVEGAME_NOTICE);
    EXPECT_EQ(left.Read<std::uint16_t>(), myId) << "the other player sees the leaver go";
    EXPECT_FALSE(Input::isCursorLocked());

    Tap("topSettingButton");
    Wait("Lobby_OptionUI");
    Tap("controlsTab");
    EXPECT_EQ(TextOf("CameraSensitivify/sliderText"), "100");
    Shot("controls-after-battle");
}

} // namespace
} // namespace corvane
