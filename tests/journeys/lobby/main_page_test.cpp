#include "battle/costume/equip3.h"
#include "engine/core/world.h"
#include "engine/ui/widgets.h"
#include "engine/ui/window.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/network_lobby.h"
#include "support/bytes.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

using server::Account;
using MainPage = LobbyJourney;

// Dereferences characterObj directly, so call it only where a character was built; the test with
// an unknown army reads the pointer itself instead.
Object& Model() {
    return *Lobby_MainUI::Instance->characterObj;
}

bool IsArmed() {
    return Model().GetComponent<Equip3>()->_Weapon;
}

TEST_F(MainPage, ShowsWhoThePlayerIsAndWhatTheyOwn) {
    Account& account = robin();
    account.rank = 12;
    account.nicknameColor = "1";
    account.sp = 24'500;
    account.cash = 999;
    account.mainCharacter()->exp = 7000;
    account.AddCharacter(1004).exp = 689;
    account.mainCharacter()->equip_status[0] = account.AddItem("B2001").iasn;
    EnterLobby();
    Run(0.5f);
    Shot("main-page");

    EXPECT_EQ(TextOf("PlayerName"), "Robin");
    EXPECT_NE(Shown<Text>("PlayerName").color(), kWhite);
    EXPECT_EQ(TextOf("rankName"), "Staff Sergeant III");
    EXPECT_EQ(Shown<Image>("Rank").sprite(), Sprite::Load("UI/Lobby/Image/RankImage/120x120/rank_12"));
    EXPECT_FLOAT_EQ(Shown<Image>("ImageExp").fillAmount(), 0.5f);
    EXPECT_EQ(TextOf("uiGold"), "24,500");
    EXPECT_EQ(TextOf("uiCash"), "999");
    EXPECT_EQ(TextOf("ServerText"), "Server.1");
    EXPECT_EQ(TextOf("ChannelText"), "Channel.1");
    EXPECT_EQ(TextOf("characterNameText"), "DELTA");
    EXPECT_TRUE(Model().active());
    EXPECT_TRUE(IsArmed());
    EXPECT_EQ(MyAccount().qv_character.front().character_equip_item.size(), 1);
    EXPECT_FALSE(IsOpen("LoadingUI"));
    EXPECT_TRUE(World::Find("BGMLobby(Clone)"));
    EXPECT_FALSE(World::Find("BGMTitle(Clone)"));

    std::vector<CommandId> sent = standIn.tcp.commands();
    const std::vector<CommandId> opening{220, 218, 7018, 30026, 204, 20702, 24007, 30097, 324, 2400, 219, 30072};
    // Cuts what was sent before the first 220 and then drops commands not in the list. The
    // comparison therefore fixes the relative order of the twelve listed commands and lets others
    // come between them, but a listed command sent twice after that point fails it.
    sent.erase(sent.begin(), std::ranges::find(sent, 220));
    std::erase_if(sent, [&](CommandId command) { return std::ranges::count(opening, command) == 0; });
    EXPECT_EQ(sent, opening);
    EXPECT_EQ(standIn.tcp.Last(204).body(), Hex("01 01"));

    Tap("myInfoButton");
    Shot("player-info");
    EXPECT_FALSE(IsShown("PlayerName"));
}

TEST_F(MainPage, ExpiredAndWornOutItemsLeaveTheCharacterAndTheServersSlots) {
    Account& account = robin();
    account.mainCharacter()->equip_status[3] = 9999;
    // Wears out the item in slot 0, while the one in slot 5 stays untouched as a control. Slot 0
    // of the second loadout must be emptied too, although the item is reached here through the
    // first.
    account.FindItem(account.loadouts[0].iware[0])->duration = 0;
    const std::int32_t sidearm = account.loadouts[0].iware[5];
    EnterLobby();

    EXPECT_FALSE(IsArmed());
    EXPECT_EQ(robin().mainCharacter()->equip_status[3], 0);
    EXPECT_EQ(robin().loadouts[0].iware[0], 0);
    EXPECT_EQ(robin().loadouts[1].iware[0], 0);
    EXPECT_EQ(robin().loadouts[0].iware[5], sidearm);
    // The expected sizes work out to 168 bytes here and 148 for the loadouts below; lengths are
    // compared, not contents.
    EXPECT_EQ(standIn.tcp.Last(218).body().size(), 4 + 4 + 20 * 8);
    EXPECT_EQ(standIn.tcp.Last(219).body().size(), 4 + 2 * (4 + 17 * 4));

    Tap("quickMatchButton");
    EXPECT_TRUE(ShowsMessage(1765, 1766));
    EXPECT_EQ(standIn.tcp.Count(30076), 0);
}

TEST_F(MainPage, OpensForAnAccountWithoutLoadoutsOrAKnownCharacterOrRank) {
    robin().loadouts.clear();
    robin().mainCharacter()->army = 9;
    robin().rank = 200;
    EnterLobby();

    EXPECT_FALSE(Lobby_MainUI::Instance->characterObj);
    EXPECT_EQ(TextOf("TextExp"), "0 / 300,000,000");
    // Escape on the main page raises a question, and cancelling it clears the way for the quick
    // match tap.
    Press(Key::Escape);
    Tap("cancelButton");
    Tap("quickMatchButton");
    EXPECT_TRUE(ShowsMessage(1765, 1766));
}

TEST_F(MainPage, TheCharacterFollowsADragAndTurnsBack) {
    EnterLobby();
    const Vec2 middle = Window::size() / 2.f;
    // The pointer must rest in the middle for a frame with the button down, so that the next move
    // counts as a drag. Dragging by 90 makes a quarter turn, from facing z = -1 to facing x = 1.
    Window::SendMouseMove(middle);
    Window::SendKey(Key::MouseLeft, true);
    Step();
    Window::SendMouseMove(middle + Vec2{90, 0});
    Step(2);
    EXPECT_NEAR(Model().forward().x, 1, 0.01);

    Window::SendKey(Key::MouseLeft, false);
    Run(2);
    EXPECT_NEAR(Model().forward().z, -1, 0.01);
}

TEST_F(MainPage, AfterAQuickMatchItLeavesTheRoomAndHearsInvitationsAgain) {
    EnterLobby();
    // Writes the state of a finished quick match straight into the client's records instead of
    // playing one.
    MyRoom().room_id = 3;
    MyRoom().isquick_match = true;
    LoadSceneManager::instance().tutorialCheck = true;
    // An ignored command gets no answer but is still logged, which is why 300 can be expected
    // below.
    standIn.tcp.Ignore(300);
    LoadSceneManager::LoadScene(eSceneType::Lobby);
    RunUntil([] { return !LoadSceneManager::isLoading(); });
    EXPECT_FALSE(IsOpen("Lobby_MainUI")) << "only the title and the maps lead to the main page";

    standIn.tcp.ClearLog();
    // Tells the scene's controllers that the player came from a map. The log is cleared just
    // before, so the commands checked below belong to this return alone.
    for (SceneBase* controller : World::FindComponents<SceneBase>())
        controller->Initialize(eSceneType::ffa_Desert);
    Step();
    EXPECT_THAT(standIn.tcp.commands(), testing::IsSupersetOf({324, 300, 30072}));
    EXPECT_EQ(standIn.tcp.Count(202), 0);
    EXPECT_FALSE(MyRoom().isquick_match);
    EXPECT_FALSE(LoadSceneManager::instance().tutorialCheck);
    EXPECT_FALSE(IsOpen("LoadingUI"));
}

TEST_F(MainPage, OneFrameHandlesEveryPacketAndDropsUnknownOnes) {
    EnterLobby();
    QV_CHANNELUSER tiger{.id = 900, .nickname = "Tiger"};
    ASSERT_FALSE(Network_Lobby::Handles(20726));
    // The unknown packet goes first, so dropping it must not hold up the two behind it. All three
    // are queued before the single Step().
    standIn.tcp.Push(20726, I32(1));
    standIn.tcp.Push(400, QV_CHANNELUSER::EnterNotice(tiger));
    standIn.tcp.Push(1215, I32(12'345));
    Step();

    EXPECT_TRUE(MyAccount().qv_channeluser.contains(900));
    EXPECT_EQ(TextOf("uiCash"), "12,345");
}

} // namespace
} // namespace corvane
