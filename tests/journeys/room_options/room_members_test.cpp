/*
 * Checks what members of a room do to each other: moving between slots, kicking, inviting and
 * passing on the captaincy. Robin is the real client, played through taps, while Tiger and other
 * puppets speak to the same server in bare commands. A test acts on one side and reads the effect
 * on the other, as text on the screen or as a command received. An exchange comes between the two,
 * to let the messages arrive.
 */
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "support/bytes.h"
#include "support/room_journey.h"

#include <fmt/format.h>
#include <list>

namespace corvane {
namespace {

using testing::ElementsAre;
using enum EGameModeType;

class RoomMembers : public RoomJourney {
protected:
    // A label that is not shown counts as an empty nick, so a free slot can be compared in one
    // list with taken ones.
    static std::string NickAt(int slot) {
        const std::string label = fmt::format("position{}/nickText", slot);
        return IsShown(label) ? TextOf(label) : "";
    }

    void TapSlot(int slot) {
        Tap(fmt::format("position{}", slot));
        Exchange();
    }

    void OpenInvitePopup() {
        Tap("commonActions/inviteButton");
        Wait("Popup_InviteUI");
        Exchange();
    }

    void InviteRobin() {
        tiger.Send(332, standIn.clientPlayer().id, std::string("Come and play"));
        Exchange();
    }

    Puppet tiger{standIn, "Tiger"};
};

TEST_F(RoomMembers, AGuestMovesToAFreeSlotOnEveryScreen) {
    JoinRoom(CreateRoom(tiger, {.capacity = 8}));
    // With a capacity of 8 the slots run from 0 to 7: Tiger holds 0, and 8 is the first one
    // outside.
    TapSlot(0);
    TapSlot(8);
    EXPECT_EQ(standIn.tcp.Count(328), 0u) << "one is taken, the other beyond the room's size";

    TapSlot(4);
    EXPECT_EQ(tiger.Expect(329).body(), BodyOf(U8(0), standIn.clientPlayer().id, U8(4)));
    tiger.Send(328, U8(1));
    Exchange();
    EXPECT_THAT((std::vector{NickAt(0), NickAt(1), NickAt(4)}), ElementsAre("", "Tiger", "Robin"));
}

TEST_F(RoomMembers, ARefusedMoveLeavesThePlayerOnTheOldSide) {
    HostRoom(MODETYPE_TEAM);
    EnterRoom(tiger, serverRoom().id);
    GetReady(tiger);
    // The server stays silent, so the answers below are the test's own: a refusal, then a move of
    // Tiger to slot 16, one past the last slot.
    standIn.tcp.Ignore(328);
    TapSlot(3);
    standIn.tcp.Push(329, U8(1));
    standIn.tcp.Push(329, U8(0), tiger.id(), U8(16));
    Exchange();
    EXPECT_TRUE(ShowsMessage(18, 2316));
    DismissMessage();
    // Even slots form one side and odd ones the other. Had the refused move to 3 counted, both
    // players would be on the odd side and no 320 would go out.
    Tap("startButton");
    EXPECT_EQ(standIn.tcp.Count(320), 1u);
}

TEST_F(RoomMembers, TheCaptainPicksAndKicksAGuestEvenAfterARenaming) {
    HostRoom();
    EnterRoom(tiger, serverRoom().id);
    Exchange();
    Tap("kickButton");
    EXPECT_TRUE(ShowsMessage(1953, 1954));
    DismissMessage();
    TapSlot(0);
    Tap("kickButton");
    EXPECT_TRUE(ShowsMessage(1953, 1997));
    DismissMessage();

    // The renaming comes between joining and picking, so the popup has to show the new nick while
    // the kick still finds the same player.
    standIn.tcp.Push(30055, tiger.id(), std::string("Lion"));
    standIn.tcp.Push(516, U8(1), tiger.id(), U8(0));
    Exchange();
    TapSlot(1);
    Shot("picked");
    Tap("kickButton");
    EXPECT_EQ(TextOf("userIDText"), "\"Lion\"");
    Shot("kick");
    Tap("Popup_SelectForcedExitUI/okButton");
    Exchange();
    EXPECT_TRUE(tiger.Has(331));
    EXPECT_THAT(ShownMembers(), ElementsAre("Robin"));
}

TEST_F(RoomMembers, AKickThatIsCalledOffLeavesTheProfileButtonWorking) {
    HostRoom();
    EnterRoom(tiger, serverRoom().id);
    Exchange();
    TapSlot(1);
    Tap("kickButton");
    // Calling off must clear what the kick had begun: the next tap on the profile button has to
    // ask for a profile (32000) and send no kick (330).
    Tap("Popup_SelectForcedExitUI/cancelButton");
    Tap("position1/profileButton");
    EXPECT_EQ(standIn.tcp.Count(330), 0u);
    EXPECT_EQ(standIn.tcp.Last(32000).body(), Hex("'Tiger' 00"));
}

TEST_F(RoomMembers, AKickedGuestIsToldInTheListAndStaysOut) {
    const std::uint16_t id = CreateRoom(tiger);
    JoinRoom(id);
    OpenInvitePopup();
    tiger.Send(330, standIn.clientPlayer().id);
    Wait("Popup_ForcedExitMessageUI");
    Exchange();
    Shot("kicked");
    EXPECT_FALSE(IsOpen(kRoomScreen) || IsOpen("Popup_InviteUI"));
    Tap("Popup_ForcedExitMessageUI/okButton");
    DoubleTapRoom(id);
    EXPECT_TRUE(ShowsMessage(18, 2029));
}

TEST_F(RoomMembers, AnInvitationNeedsAMessageAndSomebodyWhoIsShownAsChosen) {
    Puppet owl(standIn, "Owl");
    HostRoom();
    OpenInvitePopup();
    TapText("Tiger");
    Shot("invite");
    // Closing the popup drops the choice: Tiger was picked before, yet after reopening the invite
    // button finds nobody chosen.
    Press(Key::Escape);
    WaitUntilClosed("Popup_InviteUI");
    Exchange();

    OpenInvitePopup();
    EXPECT_THAT(TextsIn("userList"), ElementsAre("Tiger", "Owl"));
    Tap("Popup_InviteUI/inviteButton");
    EXPECT_TRUE(ShowsMessage(1963, 1964));
    DismissMessage();
    TapText("Tiger");
    Shown<InputField>("Popup_InviteUI/inputField").SetText("");
    Tap("Popup_InviteUI/inviteButton");
    EXPECT_TRUE(ShowsMessage(1963, 1847));
    DismissMessage();
    Type("Popup_InviteUI/inputField", "Hi");
    Tap("Popup_InviteUI/inviteButton");
    EXPECT_TRUE(ShowsMessage(1965, 1966));
    EXPECT_THAT(standIn.tcp.Bodies(332), ElementsAre(BodyOf(tiger.id(), std::string("Hi"))));
    EXPECT_TRUE(tiger.Has(333));
    EXPECT_FALSE(owl.Has(333));
}

TEST_F(RoomMembers, AnInvitationLeadsFromTheMainPageIntoAPrivateRoom) {
    CreateRoom(tiger, {.mode = MODETYPE_TEAM, .capacity = 4, .password = "secret", .condition = 7});
    EnterLobby();
    InviteRobin();
    Shot("invited-notice");
    Run(3);
    Tap("invitePopupUI");
    Shot("invited");
    EXPECT_THAT(TextOf("inviteIdText"), testing::HasSubstr("Tiger"));
    EXPECT_EQ(TextOf("inviteMessageText"), "Come and play");
    EXPECT_EQ(TextOf("conditionText"), "7 rounds");
    // The room has a password, but an invited player gets in without being asked for it.
    Tap("goButton");
    Wait(kRoomScreen);
    Exchange();
    Shot("invited-room");
    EXPECT_THAT(ShownMembers(), ElementsAre("Tiger", "Robin"));
    // A capacity of 4 leaves slots 0 to 3 open, so 4 is the first one marked as shut.
    EXPECT_FALSE(IsShown("position3/SlotOff"));
    EXPECT_TRUE(IsShown("position4/SlotOff"));

    LeaveRoom();
    Shot("invited-left");
    EXPECT_THAT(ListedRooms(), ElementsAre(1));
}

TEST_F(RoomMembers, AnInvitationRunsOutAndNeverShowsAnEarlierMap) {
    CreateRoom(tiger, {.map = MAP_INDEX::MAP_SNIPER_VALLEY});
    OpenRoomList();
    InviteRobin();
    EXPECT_EQ(TextOf("mapTypeText"), "SNIPER VALLEY");
    // 4.7 s and 0.4 s more make 5.1, so the popup goes at about 5 s.
    Run(4.7f);
    EXPECT_TRUE(IsOpen("Popup_InviteMessageUI"));
    Run(0.4f);
    EXPECT_FALSE(IsOpen("Popup_InviteMessageUI"));

    // This map gives neither name nor picture, so SNIPER VALLEY would still be seen if the popup
    // did not clear the earlier invitation.
    tiger.Send(316, U8(3));
    InviteRobin();
    EXPECT_EQ(TextOf("mapTypeText"), "");
    EXPECT_EQ(Shown<Image>("Popup_InviteMessageUI/mapImage").sprite(), nullptr);
    EXPECT_EQ(standIn.tcp.Count(214), 0u);
}

TEST_F(RoomMembers, EachMemberOfAFullRoomShowsItsStateAndTheCaptaincyPassesOn) {
    const std::uint16_t id = CreateRoom(tiger, {.mode = MODETYPE_TEAMSLAYER});
    JoinRoom(id);
    // A list keeps each puppet at its address while more are added, so the references into it stay
    // good.
    std::list<Puppet> others;
    for (int slot = 2; slot < 16; ++slot) {
        Puppet& other = others.emplace_back(standIn, slot % 2 == 0 ? fmt::format("Wolf{}", slot)
                                                                   : fmt::format("NightWatchman{}", slot));
        EnterRoom(other, id);
        // The third byte is the member's state, spread by slot % 7: slot 3 gets 3 (in game), 5
        // gets 5 (inventory), 6 gets 6 (waiting) and 8 gets 1 (ready).
        other.Send(318, U8(0), U8(0), U8(slot % 7), U8(0));
    }
    Tap("readyButton");
    Exchange();
    Shot("full");
    for (const char* mark : {"position0/captainObj", "position1/readyObj", "position3/inGameObj",
                             "position5/inventoryObj", "position6/waitingObj", "position8/readyObj"})
        EXPECT_TRUE(IsShown(mark)) << mark;

    // Another member's trip to the inventory is no change of one's own state.
    others.front().Send(318, U8(0), U8(0), U8(5), U8(0));
    Exchange();
    Tap("readyCancelButton");
    EXPECT_EQ(standIn.tcp.Last(318).body(), Hex("00 00 00 00"));

    // With the captain gone, Robin in slot 1 is next in line and gets the captain's controls.
    tiger.Disconnect();
    Exchange();
    EXPECT_TRUE(IsShown("position1/captainObj") && IsShown("kickButton") && IsShown("startButton"));
    EXPECT_TRUE(Shown<Dropdown>("normalModeObj").isOperable());
}

} // namespace
} // namespace corvane
