/*
 * Follows mail from the server's box to the player's account and checks the menu badge, the mail
 * screen and the server's own list against each other. Mail is mostly placed on the server before
 * the lobby is entered, so that the client learns of it as it would in play. Besides the plain
 * delivery of all mails, the tests cover a list that arrives unasked, a mail that is gone by the
 * time it is tapped and a tutorial reward that is asked for twice.
 */
#include "events/mailbox/lobby_mail_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "network/send.h"
#include "server/features/events/mailbox.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

constexpr std::uint32_t kNicknameChange = 1029;
constexpr std::uint32_t kRepairCoupon = 4136;
// The same two items as mail names them: 200000 plus the web item code, so 1029 becomes 201029 and
// 4136 becomes 204136.
constexpr std::int32_t kNicknameChangeId = 201029;
constexpr std::int32_t kRepairCouponId = 204136;
// This prize raises the SP balance by 1000 and is not looked for among the web items.
constexpr std::int32_t kSp1000Id = 205001;

class Mailbox : public LobbyJourney {
protected:
    void OpenMenu() {
        Tap("menuButton");
        Run(1);
    }
    void OpenMailbox() {
        // A test may have opened the menu already to read the badge, so the menu is opened only
        // when the mail button is not showing.
        if (!IsShown("menuPanel/mailButton"))
            OpenMenu();
        Tap("menuPanel/mailButton");
        Wait("LobbyMailUI");
        Run(0.5f);
    }
    void Mail(int kind, std::int32_t itemId) { server::SendMail(standIn.server(), robin(), kind, itemId); }
};

TEST_F(Mailbox, ReceiveAllDeliversEveryPrizeEmptiesTheListAndClearsTheBadge) {
    Mail(server::mail_kind::kAttendance, kRepairCouponId);
    Mail(server::mail_kind::kBattlePass, kNicknameChangeId);
    Mail(server::mail_kind::kBattlePass, kSp1000Id);
    const int spBefore = robin().sp;
    EnterLobby();
    OpenMenu();
    EXPECT_EQ(TextOf("remainMailText"), "3");
    OpenMailbox();
    Shot("mailbox");
    EXPECT_EQ(TextOf("uiMail"), "REPAIR COUPON");
    EXPECT_EQ(TextOf("uiExpire"), "DAYS LEFT: 29");
    EXPECT_FALSE(IsShown("uiNoMail"));
    EXPECT_TRUE(Shown<Button>("LobbyMailUI/btn").isOperable());

    Tap("LobbyMailUI/btn");
    Run(1);
    // Receiving all sends one request for each mail, three here. The checks that follow make sure
    // that the server's box and balance and the client's copies end up the same.
    EXPECT_EQ(standIn.tcp.Count(QV_PLATFORM_MAIL_RECIVE_REQ), 3);
    EXPECT_TRUE(server::MailsOf(robin()).empty());
    EXPECT_EQ(robin().sp, spBefore + 1000);
    EXPECT_EQ(MyAccount().salary, spBefore + 1000);
    EXPECT_EQ(MyAccount().qv_webitem.Find(kNicknameChange)->item_count, 1);
    EXPECT_EQ(MyAccount().qv_webitem.Find(kRepairCoupon)->item_count, 1);
    EXPECT_TRUE(UIManager::FindUI<LobbyMailUI>()->mails().empty());
    EXPECT_TRUE(IsShown("uiNoMail"));
    EXPECT_FALSE(Shown<Button>("LobbyMailUI/btn").isOperable());
    EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
    Shot("mailbox-empty");
    OpenMenu();
    EXPECT_TRUE(IsShown("menuPanel/mailButton"));
    EXPECT_FALSE(IsShown("mailBadge"));
}

TEST_F(Mailbox, AMailTakenElsewhereIsRefusedAndAListBetweenRequestsIsIgnored) {
    Mail(server::mail_kind::kBattlePass, kRepairCouponId);
    Mail(server::mail_kind::kDailyMission, kSp1000Id);
    EnterLobby();
    OpenMailbox();
    auto& screen = *UIManager::FindUI<LobbyMailUI>();
    ASSERT_EQ(screen.mails().size(), 2u);

    // The flag is raised by hand to put the client between two requests. The pushed list holds
    // zero mails, so if it were taken, the two on the screen would vanish.
    screen.isDelay = true;
    standIn.tcp.Push(QV_PLATFORM_MAIL_INFO_ACK, U16(0));
    Step(3);
    EXPECT_EQ(screen.mails().size(), 2u);
    screen.isDelay = false;

    // Emptying the box on the server alone leaves two mails on the screen that no longer exist
    // there, so the tap asks for one that is gone.
    server::MailsOf(robin()).clear();
    Tap("itemViewTr/btn");
    Run(0.5f);
    EXPECT_TRUE(ShowsMessage(1330, 2046));
    EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
}

TEST_F(Mailbox, TheTutorialRewardIsMailedOnceAndRaisesTheBadge) {
    EnterLobby();
    // Entering the lobby may have sent checks already, so only the difference is judged. Both
    // tutorial requests lead to a check, even the second, which adds no mail.
    const int checksBefore = standIn.tcp.Count(QV_PLATFORM_MAIL_CHECK_REQ);
    for (int i = 0; i < 2; ++i) {
        // As the tutorial asks at its end.
        SendToGameServer(QV_PLATFORM_TUTORIAL_REWARD_REQ);
        Run(0.5f);
    }
    EXPECT_EQ(standIn.tcp.Count(QV_PLATFORM_MAIL_CHECK_REQ), checksBefore + 2);
    EXPECT_EQ(server::MailsOf(robin()).size(), 1u);
    OpenMenu();
    EXPECT_EQ(TextOf("remainMailText"), "1");
}

} // namespace
} // namespace corvane
