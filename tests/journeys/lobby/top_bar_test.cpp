/*
 * Follows the lobby's top bar as screens are opened, stacked, replaced and left, and checks the
 * history in UIManager's nowUI together with the packets sent on the way. Request 1204 is never
 * answered by the server here, so a test can look at the waiting state and then end it with
 * Answer() or CloseWaiting(). The remaining tests cover the alarm marks, invitations, notices and
 * the quick match lock. Short Run() calls after taps give the bar time to finish a change.
 */
#include "engine/platform/application.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "support/bare_game.h"
#include "support/bytes.h"
#include "support/room_journey.h"

namespace corvane {
namespace {

using testing::ElementsAre;

/// The lobby with blank feature screens, whose requests the server leaves to the test.
class TopBar : public RoomJourney {
protected:
    TopBar() {
        UseFixtures("BlankPages");
        standIn.tcp.Ignore(1204);
    }

    static LobbyTopUI& bar() { return *UIManager::FindUI<LobbyTopUI>(); }
    // Returns the live list, so later checks see its changes; the screen in front is the last
    // entry.
    static const std::vector<eUItype>& history() { return UIManager::instance().nowUI; }
    static Object& model() { return *Lobby_MainUI::Instance->characterObj; }

    void TapInMenu(const std::string& button) {
        Tap("menuButton");
        Run(0.2f);
        // The menuPanel/ prefix is needed because bottomMenu has a clanButton too.
        Tap("menuPanel/" + button);
    }

    // Plays the server's reply: it opens the screen, lifts the wait and allows two frames for the
    // old screen to go.
    void Answer(eUItype screen) {
        UIManager::OpenUI(screen);
        UIManager::CloseWaiting();
        Step(2);
    }

    void GoBack() {
        Tap("exitBtn");
        Run(0.3f);
    }

    void OpenInventory() {
        TapInMenu("inventoryButton");
        // A second click while the first is still being handled. It must not send another request,
        // which the inventory test confirms by expecting exactly one 1204.
        bar().OnClick_Inventory();
        Run(0.3f);
        UIManager::CloseWaiting();
    }
};

TEST_F(TopBar, AScreenStaysUntilTheSlowShopReplacesItAndBackLeadsHome) {
    EnterLobby();
    Tap("bottomMenu/clanButton");
    EXPECT_FALSE(model().active());
    TapInMenu("shopButton");
    // Three seconds without an answer: the clan screen must stay up until the shop is there to
    // replace it.
    Run(3);
    EXPECT_EQ(standIn.tcp.Last(1204).body(), Hex("00 00 07 00"));
    EXPECT_TRUE(IsOpen("LobbyClanUI"));
    EXPECT_FALSE(IsShown("menuPanel"));
    Press(Key::Escape);
    Run(0.3f);
    EXPECT_TRUE(IsOpen("LobbyClanUI")) << "the back key does nothing while the game waits";

    Answer(eUItype::LobbyShopUI);
    EXPECT_FALSE(IsOpen("LobbyClanUI"));
    standIn.tcp.ClearLog();
    GoBack();
    EXPECT_THAT(history(), ElementsAre(eUItype::Lobby_MainUI));
    // The log was cleared just before going back, so returning home must send this one command and
    // nothing else.
    EXPECT_THAT(standIn.tcp.commands(), ElementsAre(30026));
    EXPECT_TRUE(model().active() && IsShown("quickMatchButton") && IsShown("PlayerName") && !IsShown("exitBtn"));

    Press(Key::Escape);
    EXPECT_TRUE(ShowsMessage(2202, 2207));
    Tap("okButton");
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(TopBar, TheShopOpensOverTheInventoryAndAnotherScreenReplacesBoth) {
    EnterLobby();
    OpenInventory();
    // The body differs from the shop's request in its third byte, 04 against 07.
    EXPECT_THAT(standIn.tcp.Bodies(1204), ElementsAre(Hex("00 00 04 00")));
    EXPECT_EQ(model().position(), Vec3(1.2f, 0.6f, 0));
    Shot("beside-inventory");

    Tap("goldButton");
    Answer(eUItype::LobbyShopUI);
    EXPECT_TRUE(bar().gotoCashShop);
    // The shop is stacked on the inventory, whereas the clan screen below drops both and leaves
    // only the main page beneath it.
    EXPECT_THAT(history(), ElementsAre(eUItype::Lobby_MainUI, eUItype::InventoryUI, eUItype::LobbyShopUI));

    TapInMenu("clanButton");
    Step(2);
    EXPECT_THAT(history(), ElementsAre(eUItype::Lobby_MainUI, eUItype::LobbyClanUI));
    EXPECT_FALSE(IsOpen("InventoryUI") || IsOpen("LobbyShopUI"));
}

TEST_F(TopBar, BackClosesAPopupFirstAndPassesOverScreensThatClosedThemselves) {
    EnterLobby();
    Tap("NoticepopupButton");
    Press(Key::Escape);
    EXPECT_FALSE(IsOpen("Popup_Notice") || IsOpen("TextUI"));

    Tap("bottomMenu/clanButton");
    // Closes the screen without going through the bar, so going back has to step past a screen
    // that is already gone and still restore the whole main page.
    UIManager::CloseUI(eUItype::LobbyClanUI);
    GoBack();
    EXPECT_THAT(history(), ElementsAre(eUItype::Lobby_MainUI));
    EXPECT_TRUE(IsOpen("Lobby_MainUI") && model().active() && IsShown("bottomMenu") && IsShown("uiGold"));

    // With an empty history there is nowhere to go back to, and the loading popup must not be left
    // open.
    UIManager::instance().nowUI.clear();
    bar().OnClick_Back();
    Run(0.3f);
    EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
}

TEST_F(TopBar, TheRoomSeesThePlayerInTheInventoryAndBackAgain) {
    Puppet tiger(standIn, "Tiger");
    const std::uint16_t room = CreateRoom(tiger);
    JoinRoom(room);
    // Looks the member up anew at each call, because the state changes between the checks.
    const auto stateSeenByTiger = [&] { return RoomOf(tiger).FindMember(standIn.clientPlayer().id)->state; };

    OpenInventory();
    EXPECT_EQ(standIn.tcp.Last(318).body(), Hex("00 00 05 00"));
    EXPECT_EQ(stateSeenByTiger(), StatusType::Inventory);
    TapInMenu("clanButton");
    EXPECT_EQ(standIn.tcp.Last(318).body(), Hex("00 00 06 00"));
    // The clan screen took the inventory's place, so one step back leads straight to the room and
    // resets the state.
    GoBack();
    EXPECT_EQ(stateSeenByTiger(), StatusType::None);
    EXPECT_EQ(history().back(), eUItype::Lobby_EnterRoomUI);
    EXPECT_EQ(TextOf("exitButtonText"), UIBase::GetLanguageText(TextId{1763}));
}

TEST_F(TopBar, TheMenusMarkStaysWhileMailOrAFriendRequestWaits) {
    // Leaves the friend request list unanswered, so that no reply interferes with the entry the
    // test adds by hand.
    standIn.tcp.Ignore(QV_MESSENGER_GET_REQUEST_USER_FRIEND_LIST_REQ);
    EnterLobby();
    standIn.tcp.Push(30027, I32(3));
    Tap("menuButton");
    Run(0.3f);
    Shot("menu");
    EXPECT_EQ(TextOf("remainMailText"), "3");
    EXPECT_TRUE(IsShown("menuAlarm"));

    standIn.tcp.Push(30027, I32(0));
    Step();
    EXPECT_FALSE(IsShown("remainMailText") || IsShown("menuAlarm"));

    MyAccount().qv_request_friend["Tiger"] = {};
    bar().friendList_Req();
    // Having no mail must not clear the menu's mark while a friend request still waits.
    bar().UpdateMailCheck(0);
    EXPECT_TRUE(IsShown("menuAlarm") && IsShown("topFriendAlarmObj"));
    bar().FriendAlarm(false);
    bar().friendList_Req();
    EXPECT_FALSE(IsShown("topFriendAlarmObj")) << "only the first list raises the marks";
}

TEST_F(TopBar, InvitationsAndNoticesGoByThemselvesAndAreNotOverwritten) {
    EnterLobby();
    bar().InviteRoom_ACK({.id = 1, .nickName = "Tiger"});
    bar().CreateNoticeObject("Double SP until midnight");
    // Half of the invitation's five seconds pass, so the gauge stands at 0.5. The second
    // invitation must neither replace the first nor restart its time: 2.5 + 2.6 = 5.1 seconds
    // later the popup is gone.
    Run(2.5f);
    bar().InviteRoom_ACK({.id = 2, .nickName = "Heron"});
    bar().CreateNoticeObject("Second");
    Shot("invitation");
    EXPECT_EQ(TextOf("inviteHostName"), "Tiger");
    EXPECT_EQ(TextOf("noticeText"), "Double SP until midnight");
    EXPECT_NEAR(Shown<Image>("inviteTimeGauge").fillAmount(), 0.5, 0.02);

    Run(2.6f);
    EXPECT_FALSE(IsShown("invitePopupUI"));
}

TEST_F(TopBar, QuickMatchFallsBackOnTheFirstLoadoutAndIsLockedOnAClanChannel) {
    EnterLobby();
    standIn.tcp.Ignore(30076);
    // This loadout choice must not keep the request from going out.
    MyAccount().weaponType = 3;
    Tap("quickMatchButton");
    EXPECT_EQ(standIn.tcp.Count(30076), 1);
    UIManager::CloseWaiting();

    MyAccount().my_channel_type = CHANNEL_TYPE::CT_CLAN_CHANNEL;
    // Opens the bar again by hand so that it takes in the new channel type. The count must then
    // stay at 1, since the locked button sends nothing.
    bar().OnOpen();
    Tap("quickMatchButton");
    EXPECT_TRUE(IsShown("quickMatchLock"));
    EXPECT_EQ(standIn.tcp.Count(30076), 1);
}

} // namespace
} // namespace corvane
