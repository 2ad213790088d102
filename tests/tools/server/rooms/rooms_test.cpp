/*
 * Follows a room from creation through entry, settings, start and battle to its end, checking what
 * the captain, the members and a player still in the lobby each receive. Robin, Tiger and Owl log
 * in in that order and so have ids 1, 2 and 3 in the expected bytes. Gather and Fight bring a test
 * to a waiting room or a running battle with empty inboxes, leaving Owl in the lobby as the
 * outside observer. Commands are plain numbers: 320 starts, 326 leaves a battle and 300 leaves the
 * room.
 */
#include "support/bytes.h"
#include "support/puppet_battle.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

std::string Body(const Packet& packet) {
    return ToHex(packet.body());
}

std::string Literal(std::string_view bytes) {
    return ToHex(Hex(bytes));
}

class ServerRooms : public testing::Test {
protected:
    // The verdict is the fifth byte, behind a four-byte number. 0 lets the guest in; the tests
    // below meet 2 for an unknown room, 3 for a wrong password, 4 for a running battle, 5 for a
    // full room and 11 after a kick.
    int Entry(Puppet& guest, std::uint16_t roomId, const std::string& password = {}) {
        return guest.Ask(214, 215, I32(0), password, roomId).body().at(4);
    }

    // Covers only the fixture's three players; a puppet made inside a test keeps its inbox.
    void ClearInboxes() {
        for (Puppet* puppet : {&robin, &tiger, &owl})
            puppet->Clear();
    }

    /// Robin leads room 1, and Tiger is in it.
    void Gather(const RoomPlan& plan = {}) {
        EnterRoom(tiger, CreateRoom(robin, plan));
        ClearInboxes();
    }

    // The clearing in Gather is not enough, as the start itself fills the inboxes again.
    void Fight() {
        Gather();
        GetReady(tiger);
        StartBattle(robin);
        FinishLoading(robin);
        FinishLoading(tiger);
        ClearInboxes();
    }

    StandIn standIn;
    Puppet robin{standIn, "Robin"};
    Puppet tiger{standIn, "Tiger"};
    Puppet owl{standIn, "Owl"};
};

TEST_F(ServerRooms, ARoomIsListedInItsChannelUntilItsLastMemberLeaves) {
    Puppet elsewhere(standIn);
    elsewhere.LogIn("Lynx", 0, 2);
    EXPECT_EQ(Body(robin.Ask(212, 213, Hex("09 'Hi' 00 08 01 01 01 'pw' 00 00 01 00 01 00"))), "00 01 00");
    // The same description serves the notice and the list. The password given at creation does not
    // appear in it.
    const std::string room = "0100 09 00 00 'Hi' 00 'Robin' 00 00 01 08 01 00 01 00 01"
                             "00000000 00000000 00 00000000 00 00 00";
    EXPECT_EQ(Body(owl.Expect(402)), Literal(room));
    EXPECT_EQ(Body(owl.Ask(202, 203)), Literal("0100" + room));
    EXPECT_EQ(Body(elsewhere.Ask(202, 203)), "00 00");
    // Even with the right password, a room in another channel counts as unknown.
    EXPECT_EQ(Entry(elsewhere, 1, "pw"), 2);

    ClearInboxes();
    EnterRoom(tiger, 1, "pw");
    EXPECT_EQ(Body(owl.Expect(406)), "02 01 00");
    EXPECT_EQ(Body(owl.Expect(408)), "02 00 01 00");
    EXPECT_FALSE(tiger.Has(500));

    // The captain goes, so Tiger hears of the departure and then, in 506, of its own promotion.
    // The room lives on until Tiger leaves as well.
    robin.Disconnect();
    EXPECT_EQ(Body(tiger.Expect(501)), "01 00");
    EXPECT_EQ(Body(tiger.Expect(506)), "02 00 00");
    EXPECT_EQ(Body(owl.Expect(1400)), Literal("0100 'Tiger' 00 00 00 00000000"));
    tiger.Ask(300, 301);
    EXPECT_EQ(Body(owl.Expect(403)), "01 00");
    EXPECT_FALSE(elsewhere.Has(402) || elsewhere.Has(403));
}

TEST_F(ServerRooms, MembersAreDescribedByteForByte) {
    // Robin keeps zeros here, so Tiger's 07 and 02000000 show where rank and country sit in each
    // entry.
    tiger.account().rank = 7;
    tiger.account().country = 2;
    EnterRoom(tiger, CreateRoom(robin, {.mode = EGameModeType::MODETYPE_TEAMSLAYER}));
    const std::string zeros = "00000000 00000000 00000000 00000000";
    // EB03 is 1003, the army of a new account's main character.
    const std::string career = "00 EB03 00000000 00000000 00";
    EXPECT_EQ(Body(robin.Expect(500)),
              Literal("0200 'Tiger' 00 01  00 00 00 00 00 07" + career + zeros + "00 02000000 00000000"));
    EXPECT_EQ(Body(tiger.Ask(304, 305)),
              Literal("02  00 0100 'Robin' 00  00 00 00 00 00 00" + career + "01 00 00" + zeros +
                      "00000000 00 00000000 00  01 0200 'Tiger' 00  00 00 00 00 00 07" + career + "00 00 00" + zeros +
                      "02000000 00 00000000 00  09 64 00 00 01 04 00"));
}

TEST_F(ServerRooms, EntryIsRefusedForTheRightReason) {
    const std::uint16_t id = CreateRoom(robin, {.capacity = 2, .password = "pw", .allowsLateJoin = false});
    EXPECT_EQ(Entry(tiger, 9, "pw"), 2);
    // Passwords, unlike names, are compared with regard to case.
    EXPECT_EQ(Entry(tiger, id, "PW"), 3);
    EXPECT_EQ(Entry(tiger, id, "pw"), 0);
    EXPECT_EQ(Entry(owl, id, "pw"), 5);

    robin.Send(330, tiger.id());
    EXPECT_TRUE(tiger.Has(331));
    EXPECT_EQ(Body(robin.Expect(501)), "02 00");
    tiger.Disconnect();
    tiger.LogIn("Tiger");
    EXPECT_EQ(Entry(tiger, id, "pw"), 11) << "a kick outlasts the connection";

    // Raised directly so that Owl fits; the room was made for two.
    RoomOf(robin).capacity = 4;
    EnterRoom(owl, id, "pw");
    GetReady(owl);
    StartBattle(robin);
    Puppet lynx(standIn, "Lynx");
    EXPECT_EQ(Entry(lynx, id, "pw"), 4);
}

TEST_F(ServerRooms, OnlyTheCaptainChangesTheRoomAndEveryMemberHearsOfIt) {
    Gather();
    const struct {
        CommandId request;
        const char* body;
        CommandId answer;
        const char* answerBody;
        // A zero in the last column means the lobby hears nothing of that change.
        CommandId listNotice;
    } changes[] = {
        {316, "04", 502, "04", 0},
        {1304, "01", 1305, "01", 30054},
        {1308, "1E", 1309, "1E", 404},
        {1310, "96", 1311, "96", 0},
        {1314, "00", 1315, "00", 409},
        {1318, "01", 1319, "01", 411},
        {30078, "", 30079, "02000000 0100 01 0200 00", 0},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.request);
        ClearInboxes();
        // Tiger's try comes first and must stay silent even for Tiger. Robin's identical request
        // then reaches both members.
        tiger.Send(change.request, Hex(change.body));
        EXPECT_THAT(tiger.commands(), IsEmpty());
        robin.Send(change.request, Hex(change.body));
        EXPECT_EQ(Body(robin.Expect(change.answer)), Literal(change.answerBody));
        EXPECT_EQ(Body(tiger.Expect(change.answer)), Literal(change.answerBody));
        EXPECT_EQ(owl.commands(), change.listNotice ? std::vector{change.listNotice} : std::vector<CommandId>{});
    }
    // The loop left the condition at 96; changing the mode puts it back to 05.
    robin.Send(1308, Hex("01"));
    EXPECT_EQ(Body(tiger.Expect(1311)), "05") << "a new mode starts with its first condition";

    // Neither a member kicking the captain nor a kick aimed at id 0 removes anyone.
    tiger.Send(330, robin.id());
    robin.Send(330, Hex("0000"));
    EXPECT_EQ(RoomOf(robin).members.size(), 2u);
}

TEST_F(ServerRooms, MembersMoveToFreeSlotsAndNewcomersJoinTheSmallerTeam) {
    Gather({.capacity = 4});
    // Slot 0 is Robin's, and 4 lies outside a room for four, whose slots run from 0 to 3. Both
    // refusals go to the asker alone.
    EXPECT_EQ(Body(tiger.Ask(328, 329, Hex("00"))), "01");
    EXPECT_EQ(Body(tiger.Ask(328, 329, Hex("04"))), "01");
    EXPECT_FALSE(robin.Has(329));
    EXPECT_EQ(Body(robin.Ask(328, 329, Hex("03"))), "00 01 00 03");
    EXPECT_TRUE(tiger.Has(329));
    EXPECT_EQ(Body(tiger.Ask(328, 329, Hex("02"))), "00 02 00 02");
    EXPECT_EQ(Body(robin.Ask(328, 329, Hex("00"))), "00 01 00 00");
    EnterRoom(owl, 1);
    // Robin in 0 and Tiger in 2 leave 1 and 3 free, and Owl gets 1.
    EXPECT_EQ(RoomOf(owl).members.back().slot, 1);
}

TEST_F(ServerRooms, AnInvitationCarriesThePasswordToItsTargetAlone) {
    CreateRoom(robin, {.password = "pw"});
    robin.Send(332, tiger.id(), std::string("Come"));
    EXPECT_EQ(Body(tiger.Expect(333)), Literal("0100 'Robin' 00 00 'Come' 00 'pw' 00 00 05 04 00 01 00"));
    owl.Send(332, tiger.id(), std::string("From no room"));
    // Tiger's real invitation was already taken by Expect, so a 333 found now could only come from
    // Owl's attempt.
    EXPECT_FALSE(tiger.Has(333) || owl.Has(333) || robin.Has(333));
}

TEST_F(ServerRooms, TheStartNeedsTheCaptainAndEverybodyReadyAndHandsOverTheLoadouts) {
    CreateRoom(robin, {.map = MAP_INDEX::MAP_NERVEGAS});
    // The second byte gives the reason: 04 while the captain is alone, 01 while a member is not
    // ready, 00 for someone other than the captain and 02 once the battle runs.
    EXPECT_EQ(Body(robin.Ask(320, 321)), "00 04");
    EnterRoom(tiger, 1);
    EXPECT_EQ(Body(robin.Ask(320, 321)), "00 01");
    EXPECT_EQ(Body(tiger.Ask(318, 319, Hex("00 00 01 00"))), "00 00 01 00");
    EXPECT_EQ(Body(robin.Expect(505)), "02 00 01");
    EXPECT_EQ(Body(tiger.Ask(320, 321)), "00 00");

    server::Account& account = robin.account();
    account.selectedLoadout = 1;
    account.mainCharacter()->equip_status[0] = account.AddItem("B2001").iasn;
    ClearInboxes();
    robin.Send(320);
    // One group of 508, 619 and 621 per fighter, then the battle's own 510 and 607.
    EXPECT_THAT(robin.commands(), ElementsAre(321, 407, 508, 619, 621, 508, 619, 621, 510, 607));
    EXPECT_EQ(Body(owl.Expect(407)), "01 00 01");
    // Items appear by number: 6E00 is 110 for A1110, and 9600 to 9800 are 150 to 152. The equipped
    // B2001 shows up as D1070000, which is 2001.
    const std::string loadout = "6E00 0000 0000 0000 0000 00000000  8200 0000 0000 0000 0000 00000000"
                                "9600 9700 9800  8C00 0000 0000 0000";
    EXPECT_THAT(Body(tiger.Expect(508)),
                StartsWith(Literal("00 0000 0100 EB03 01 00  00 00 00  00 00 00  00000000 00000000 00000000 00000000"
                                   "'Robin' 0000000000000000000000  0200" +
                                   loadout + loadout + "D1070000 00000000")));
    // The closing 1C6D is port 27932, low byte first.
    EXPECT_EQ(Body(tiger.Expect(510)),
              Literal("12 00 00 05 00 00  00000000 00000000  00 00000000 00000000 00 00  00 '" +
                      standIn.server().config().address + "' 00 1C6D"));
    EXPECT_EQ(Body(tiger.Expect(607)), "01 00 00");
    EXPECT_EQ(Body(robin.Ask(320, 321)), "00 02");
}

TEST_F(ServerRooms, FightersHearOfAWaitingMemberOnlyWhenItJoinsThem) {
    Fight();
    EnterRoom(owl, 1);
    EXPECT_FALSE(robin.Has(500));
    ClearInboxes();
    owl.Send(1202, Hex("0000 00"));
    // Three fighters now, so three groups. Joining a second time is refused with 08.
    EXPECT_THAT(owl.commands(), ElementsAre(1203, 508, 619, 621, 508, 619, 621, 508, 619, 621, 510, 607));
    EXPECT_THAT(robin.commands(), testing::IsSupersetOf({500, 508, 619, 621}));
    EXPECT_EQ(Body(owl.Ask(1202, 1203, Hex("0000 00"))), "08");
}

TEST_F(ServerRooms, WhenTheFightersAreGoneTheWaitingMemberLeadsAWaitingRoom) {
    Fight();
    EnterRoom(owl, 1);
    robin.Send(326);
    EXPECT_EQ(Body(tiger.Expect(511)), "01 00");
    tiger.Send(326);
    // Exactly one end notice, sent when the last fighter leaves, although Owl never fought.
    EXPECT_EQ(owl.TakeAll(323).size(), 1u);
    EXPECT_EQ(&RoomOf(owl).captain(), &owl.player());
    EXPECT_EQ(RoomOf(owl).status, RoomStatus::Waiting);
}

TEST_F(ServerRooms, LobbyNoticesWaitUntilAFighterIsBackInTheLobby) {
    Fight();
    tiger.player().Notify(603, std::string("News"));
    server::EndBattle(RoomOf(robin));
    tiger.Expect(323);
    // The end of the battle alone does not release the notice; the lobby request 204 does.
    EXPECT_FALSE(tiger.Has(603));
    tiger.Send(204, Hex("01 01"));
    EXPECT_TRUE(tiger.Has(603));
    tiger.Ask(324, 323, false);
    EXPECT_EQ(Body(robin.Ask(320, 321)), "00 01") << "everybody has to get ready again";
}

TEST_F(ServerRooms, QuickMatchStartsOnlyWithTwoWhoStillSearch) {
    owl.Send(108);
    // Owl gives up its search, so Robin is the only one left looking and no match is made.
    owl.Ask(300, 301);
    robin.Send(108);
    standIn.Run(10);
    EXPECT_FALSE(robin.Has(31002));

    tiger.Send(108);
    EXPECT_EQ(Body(tiger.Expect(31002)), Literal("0100 'Robin' 00 00"));
    EXPECT_EQ(Body(robin.Expect(217)), "00");
    // Tiger leaves after being matched, and one remaining player is not enough to start.
    tiger.Ask(300, 301);
    standIn.Run(10);
    EXPECT_FALSE(robin.Has(607));

    owl.Send(108);
    standIn.Run(4);
    EXPECT_TRUE(robin.Has(607) && owl.Has(607));
    EXPECT_FALSE(tiger.Has(607));
}

} // namespace
} // namespace corvane
