#include "engine/ui/widgets.h"
#include "events/battle_pass/lobby_battle_pass.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "server/features/events/mailbox.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

class BattlePass : public LobbyJourney {
protected:
    void OpenBattlePass() {
        Tap("menuButton");
        Run(1);
        Tap("menuPanel/battlePassButton");
        Wait("Lobby_BattlePass");
        Run(0.5f);
    }
    static Lobby_BattlePass& screen() { return *UIManager::FindUI<Lobby_BattlePass>(); }
    /// The looks of the rewards in a slot's list, in order.
    static std::vector<std::string> Looks(int slot) {
        std::vector<std::string> looks;
        Object& page = *screen().object().FindDescendant("passPage" + std::to_string(slot + 1));
        for (Object* cell : page.FindDescendant("Content")->children()) {
            if (cell->Find("buttonObjs/receiveButton")->active())
                looks.emplace_back("claimable");
            else if (cell->Find("buttonObjs/lockedMark")->active())
                looks.emplace_back("locked");
            else if (cell->Find("buttonObjs/receivedMark")->active())
                looks.emplace_back("received");
        }
        return looks;
    }
    /// For each reward in a slot's list, whether its stretch of the progress rail is lit.
    static std::vector<bool> Reached(int slot) {
        std::vector<bool> reached;
        Object& page = *screen().object().FindDescendant("passPage" + std::to_string(slot + 1));
        for (Object* cell : page.FindDescendant("Content")->children())
            reached.push_back(cell->Find("reachedMark")->active());
        return reached;
    }
};

constexpr int kFirstSpSlot = 5;

TEST_F(BattlePass, AnSpPassCosts100000AndUnlocksItsRewardsUpToThePlayersRank) {
    robin().rank = 4;
    robin().sp = 150'000;
    EnterLobby();
    OpenBattlePass();
    Shot("battle-pass-cash");
    EXPECT_EQ(screen().battlePassInfo.size(), 19u + 15u);
    Tap("spTab");
    Run(0.5f);
    EXPECT_EQ(screen().selectedSlot(), kFirstSpSlot);
    // Ranks 2 and 4 with two rewards each, then rank 6 with four.
    EXPECT_EQ(Looks(kFirstSpSlot), (std::vector<std::string>{"claimable", "locked", "claimable", "locked", "locked",
                                                             "locked", "locked", "locked"}));
    // The rail shows how far the player's rank has come, pass or no pass.
    EXPECT_EQ(Reached(kFirstSpSlot), (std::vector<bool>{true, true, true, true, false, false, false, false}));

    Tap("spSlot1/buyButton");
    Run(0.5f);
    EXPECT_TRUE(ShowsMessage(2624, 2626));
    Shot("battle-pass-bought");
    EXPECT_EQ(MyAccount().salary, 50'000);
    EXPECT_EQ(robin().sp, 50'000);
    EXPECT_EQ(Looks(kFirstSpSlot), (std::vector<std::string>{"claimable", "claimable", "claimable", "claimable",
                                                             "locked", "locked", "locked", "locked"}));
    EXPECT_TRUE(IsShown("spSlot1/bought"));
    Shot("battle-pass-sp-bought");
    Tap("TextUI/okButton");

    Tap(*screen().object().FindDescendant("passPage6")->FindDescendant("receiveButton"));
    Run(0.5f);
    EXPECT_TRUE(IsOpen("Popup_RewardResultMessageUI"));
    EXPECT_EQ(server::MailsOf(robin()).size(), 1u);
    EXPECT_EQ(Looks(kFirstSpSlot)[0], "received");
    EXPECT_EQ(Looks(kFirstSpSlot)[1], "claimable");
}

TEST_F(BattlePass, ARefusedPurchaseCostsNothing) {
    robin().sp = 99'999;
    EnterLobby();
    OpenBattlePass();
    Tap("spTab");
    Run(0.5f);
    Tap("spSlot2/buyButton");
    Run(0.5f);
    EXPECT_TRUE(ShowsMessage(18, 2625));
    EXPECT_EQ(MyAccount().salary, 99'999);
    EXPECT_EQ(robin().sp, 99'999);
    EXPECT_TRUE(IsShown("spSlot2/notBought"));
    EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
}

TEST_F(BattlePass, TheArrowsScrollOnlyALongListAndAResetStartsItAgain) {
    EnterLobby();
    OpenBattlePass();
    // Pass I of the cash track has ten rewards, two more than are shown.
    for (int press = 0; press < 3; ++press)
        Tap("rightArrow");
    Run(1);
    EXPECT_EQ(screen().scrollIndex(0), 2);
    // The list cannot go past its last cell, and the move that stopped there must not hold up the next one.
    auto& list = Shown<ScrollView>("passPage1/content");
    const float atEnd = list.offset();
    EXPECT_FLOAT_EQ(atEnd, list.maxOffset());
    Tap("leftArrow");
    Run(1);
    EXPECT_LT(list.offset(), atEnd);
    EXPECT_GT(list.offset(), 0);
    Tap("rightArrow");
    Run(1);
    Tap("spTab");
    Run(0.5f);
    Tap("rightArrow");
    Run(0.5f);
    EXPECT_EQ(screen().scrollIndex(kFirstSpSlot), 0) << "eight rewards fit";
    Tap("exitBtn");
    Run(1);
    OpenBattlePass();
    EXPECT_EQ(screen().scrollIndex(0), 0);
    Tap("leftArrow");
    EXPECT_EQ(screen().scrollIndex(0), 0);
}

} // namespace
} // namespace corvane
