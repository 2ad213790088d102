#include "engine/core/strings.h"
#include "foundation/records/user_info.h"
#include "server/features/clans/clans.h"
#include "support/battle_journey.h"

namespace corvane {
namespace {

using testing::ElementsAre;

constexpr int kClanTitle = 1500;

class Clans : public BattleJourney {
protected:
    void Exchange() { Step(10); }
    void OpenClanScreen() {
        Tap("menuButton");
        Run(1);
        Tap("menuPanel/clanButton");
        Wait("LobbyClanUI");
        Exchange();
    }
    void Dismiss() {
        Tap("TextUI/okButton");
        Exchange();
    }
    server::StoredClan& ClanOfPuppet(Puppet& master, std::uint16_t joinKind = 0) {
        return server::FoundClan(standIn.server(), master.account(), "Alpha 1", joinKind);
    }
};

TEST_F(Clans, AFounderWithEnoughSpBecomesTheMasterOfTheNewClan) {
    robin().sp = 19999;
    EnterLobby();
    OpenClanScreen();
    Shot("join-module");
    Tap("createTab");
    Type("createClanName", "Alpha 1");
    Tap("createButton");
    Exchange();
    Shot("create-refused");
    EXPECT_TRUE(ShowsMessage(kClanTitle, 1574));
    EXPECT_EQ(standIn.tcp.Count(QV_CLAN_OVERLAPNAME_REQ), 0U);
    Dismiss();

    standIn.clientAccount().sp = 20000;
    MyAccount().salary = 20000;
    Tap("createButton");
    Exchange();
    EXPECT_EQ(standIn.tcp.Last(QV_CLAN_CREATE_REQ).body(), BodyOf("Alpha 1", U16(0), U16(0)));
    EXPECT_TRUE(ShowsMessage(kClanTitle, 1585));
    Dismiss();
    EXPECT_TRUE(IsShown("hasClanModule"));
    EXPECT_FALSE(IsShown("joinClanModule"));
    EXPECT_TRUE(IsShown("masterTaps"));
    EXPECT_EQ(TextOf("clanName"), "Alpha 1");
    EXPECT_EQ(TextOf("clanMaster"), "Robin");
    Shot("clan-module-master");
}

} // namespace
} // namespace corvane
