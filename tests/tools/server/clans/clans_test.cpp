/*
 * Plays scripted clients against an in-process server to pin down the clan rules: the answer to
 * the asker, the notices to others, and the state left in accounts and the clan book. The fixture
 * starts with one clan led by Tiger and with Robin outside it, and some tests write to the book
 * directly to reach a state quickly. Steps inside a test build on each other, so reordering them
 * changes what later checks see. The battle tests at the end take two clients through a whole room
 * start before a shot or kill counts.
 */
#include "network/wire/clan_messages.h"
#include "server/features/clans/clans.h"
#include "support/bytes.h"
#include "support/puppet_battle.h"
#include "support/stand_in.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

// These form the leading 16 bits of a QV_CLAN_POPUP_NOTICE body, which Reason() reads back.
constexpr std::uint16_t kRrJoin = 138;
constexpr std::uint16_t kRrKick = 141;
constexpr std::uint16_t kRrGrade = 142;

class ServerClans : public testing::Test {
protected:
    // The members are constructed before this body runs, so both players already exist. 20000 sp
    // is exactly enough to found a clan, and clearing Tiger's inbox keeps setup traffic out of the
    // tests.
    ServerClans() {
        robin.account().sp = 20000;
        server::FoundClan(standIn.server(), tiger.account(), "Alpha 1");
        tiger.Clear();
    }

    // The verdict is the first byte of the answer read as signed, so 0xFC comes out as -4.
    std::int8_t NameCheck(Puppet& who, std::string_view name) {
        return static_cast<std::int8_t>(who.Ask(QV_CLAN_OVERLAPNAME_REQ, QV_CLAN_OVERLAPNAME_ACK, name).body().at(0));
    }

    static std::uint16_t Reason(const Packet& notice) { return PacketReader(notice.body()).Read<std::uint16_t>(); }

    // Declared first because the puppets are built on it and have to be destroyed before it.
    StandIn standIn;
    Puppet robin{standIn, "Robin"};
    Puppet tiger{standIn, "Tiger"};
};

TEST_F(ServerClans, NamesAndThePriceAreTheServersToJudge) {
    // Names are compared without regard to case, so this one counts as taken.
    EXPECT_EQ(NameCheck(robin, "ALPHA 1"), -4);
    EXPECT_EQ(NameCheck(robin, "A"), -3);
    EXPECT_EQ(NameCheck(robin, "Alpha?"), -5);
    // Holds only letters and a space, yet gets the same code as the question mark, so -5 is not
    // just about forbidden characters.
    EXPECT_EQ(NameCheck(robin, "Gm Squad"), -5);
    EXPECT_EQ(NameCheck(robin, "Bravo"), 0);
    // A request that skipped the check is judged all the same.
    EXPECT_EQ(robin.Ask(QV_CLAN_CREATE_REQ, QV_CLAN_CREATE_ACK, "alpha 1", U16(0), U16(0)).body(), BodyOf(false));
    // One sp short of the price: the name check reports -2, while the create answer is a bare
    // false.
    robin.account().sp = 19999;
    EXPECT_EQ(NameCheck(robin, "Bravo"), -2);
    EXPECT_EQ(robin.Ask(QV_CLAN_CREATE_REQ, QV_CLAN_CREATE_ACK, "Bravo", U16(0), U16(0)).body(), BodyOf(false));
    robin.account().sp = 20000;
    EXPECT_EQ(robin.Ask(QV_CLAN_CREATE_REQ, QV_CLAN_CREATE_ACK, "Bravo", U16(2), U16(1)).body(), BodyOf(true));
    EXPECT_EQ(robin.account().clanGrade, GradeInClan::GRADE_ADMIN);
    // Robin already leads Bravo by now. The body is only a false, so it does not tell which rule
    // refused.
    EXPECT_EQ(robin.Ask(QV_CLAN_CREATE_REQ, QV_CLAN_CREATE_ACK, "Charlie", U16(0), U16(0)).body(), BodyOf(false));
}

TEST_F(ServerClans, AnOpenClanAdmitsAtOnceAndTellsItsMembers) {
    EXPECT_EQ(robin.Ask(QV_CLAN_JOIN_REQ, QV_CLAN_JOIN_ACK, "alpha 1", U16(0)).body(), BodyOf(I32(0)));
    // The notice carries the stored spelling, not the lower-case one in the request.
    EXPECT_EQ(robin.Expect(QV_CLAN_POPUP_NOTICE).body(), BodyOf(kRrJoin, "Alpha 1", U8(0)));
    EXPECT_EQ(tiger.Expect(QV_MESSENGER_EX_ADDCLANMEMBER_NOTICE).body(),
              BodyOf("Robin", U8(0), U16(0), U16(1), U16(0)));
    EXPECT_EQ(robin.account().clanGrade, GradeInClan::GRADE_REGULAR);
    EXPECT_EQ(robin.Ask(QV_CLAN_JOIN_REQ, QV_CLAN_JOIN_ACK, "Alpha 1", U16(0)).body(), BodyOf(I32(-3)));
}

TEST_F(ServerClans, AClanThatAsksItsMasterListsTheApplicantUntilAnswered) {
    server::ClanBook(standIn.server()).front().joinKind = 1;
    // The answer is 0 just as for an open clan, so only the missing popup shows that Robin is not
    // a member yet.
    EXPECT_EQ(robin.Ask(QV_CLAN_JOIN_REQ, QV_CLAN_JOIN_ACK, "Alpha 1", U16(0)).body(), BodyOf(I32(0)));
    EXPECT_FALSE(robin.Has(QV_CLAN_POPUP_NOTICE));
    const Packet page = tiger.Ask(QV_CLAN_APPLY_MEMBER_LIST_REQ, QV_CLAN_APPLY_MEMBER_LIST_ACK, U16(1));
    // A 16-bit count of one, low byte first, then the applicant's name with its closing zero.
    EXPECT_THAT(ToHex(page.body()), testing::StartsWith(ToHex(Hex("0100 526f62696e00"))));
    EXPECT_EQ(tiger.Ask(QV_CLAN_APPLY_MEMBER_LIST_REQ, QV_CLAN_APPLY_MEMBER_LIST_ACK, U16(2)).body(), Hex("0000"));
    // Only the master answers applicants.
    robin.Send(QV_CLAN_JOIN_ACCEPT_REQ, "Robin", U16(0));
    EXPECT_FALSE(robin.Has(QV_CLAN_POPUP_NOTICE));
    tiger.Send(QV_CLAN_JOIN_ACCEPT_REQ, "Robin", U16(0));
    EXPECT_EQ(Reason(robin.Expect(QV_CLAN_POPUP_NOTICE)), kRrJoin);
}

TEST_F(ServerClans, AnInvitationIsNeededToJoinAsInvited) {
    // The trailing 1 claims an invitation. With none on record the answer is -1; the same request
    // succeeds once Tiger has invited Robin.
    EXPECT_EQ(robin.Ask(QV_CLAN_JOIN_REQ, QV_CLAN_JOIN_ACK, "Alpha 1", U16(1)).body(), BodyOf(I32(-1)));
    EXPECT_EQ(tiger.Ask(QV_CLAN_CHECK_REQ, QV_CLAN_CHECK_ACK, robin.id()).body(), BodyOf(false, robin.id()));
    tiger.Send(QV_CLAN_INVITE_REQ, robin.id());
    EXPECT_EQ(PacketReader(robin.Expect(QV_CLAN_INVITE_ACK).body()).Read<ClanInvitation>().inviter, "Tiger");
    EXPECT_EQ(robin.Ask(QV_CLAN_JOIN_REQ, QV_CLAN_JOIN_ACK, "Alpha 1", U16(1)).body(), BodyOf(I32(0)));
    EXPECT_EQ(robin.Ask(QV_CLAN_CHECK_REQ, QV_CLAN_CHECK_ACK, tiger.id()).body(), BodyOf(true, tiger.id()));
}

TEST_F(ServerClans, OnlyTheMasterManagesAndEveryChangeIsToldToItsMember) {
    server::AddToClan(standIn.server(), server::ClanBook(standIn.server()).front(), robin.account());
    EXPECT_EQ(robin.Ask(QV_CLAN_TOPIC_EDIT_REQ, QV_CLAN_TOPIC_EDIT_ACK, "mine").body(), BodyOf(I8(1)));
    EXPECT_EQ(robin.Ask(QV_CLAN_UPDATE_BASE_INFO_REQ, QV_CLAN_UPDATE_BASE_INFO_ACK, U16(0), U16(1)).body(),
              BodyOf(U8(1)));
    // The third number is the new grade, and 4 expels. It is refused here, while the same request
    // works at the end of the test, when Robin is master.
    EXPECT_EQ(
        robin.Ask(QV_CLAN_CHANGE_MEMBER_GRADE_REQ, QV_CLAN_CHANGE_MEMBER_GRADE_ACK, U16(1), U16(1), U16(4), "Tiger")
            .body(),
        BodyOf(I8(1)));
    EXPECT_EQ(tiger.Ask(QV_CLAN_TOPIC_EDIT_REQ, QV_CLAN_TOPIC_EDIT_ACK, std::string(81, 'a')).body(), BodyOf(I8(1)));
    EXPECT_EQ(tiger.Ask(QV_CLAN_TOPIC_EDIT_REQ, QV_CLAN_TOPIC_EDIT_ACK, "Train").body(), BodyOf(I8(0)));

    tiger.Send(QV_CLAN_CHANGE_MEMBER_GRADE_REQ, U16(1), U16(1), U16(2), "Robin");
    EXPECT_EQ(robin.Expect(QV_CLAN_POPUP_NOTICE).body(), BodyOf(kRrGrade, "2", U8(0)));
    // Grade 3 hands the clan over: one request makes Robin master and lowers Tiger to GRADE_STEP.
    tiger.Send(QV_CLAN_CHANGE_MEMBER_GRADE_REQ, U16(1), U16(1), U16(3), "Robin");
    EXPECT_EQ(robin.account().clanGrade, GradeInClan::GRADE_ADMIN);
    EXPECT_EQ(tiger.account().clanGrade, GradeInClan::GRADE_STEP);
    robin.Send(QV_CLAN_CHANGE_MEMBER_GRADE_REQ, U16(1), U16(1), U16(4), "Tiger");
    // Looks at the last popup only, so that an earlier one about the handover cannot be mistaken
    // for the kick.
    EXPECT_EQ(Reason(tiger.TakeAll(QV_CLAN_POPUP_NOTICE).back()), kRrKick);
    EXPECT_EQ(tiger.account().clanGrade, GradeInClan::GRADE_NOCLAN);
}

TEST_F(ServerClans, PagesEndInZeroRowsAndTheMemberListInItsRatios) {
    server::StoredClan& clan = server::ClanBook(standIn.server()).front();
    // Five additions and Tiger make six members. The first page reports 0600 for the total and
    // 0400 for its own rows, so the remaining two fit on page 2 and page 3 is empty.
    for (int i = 0; i < 5; ++i)
        server::AddToClan(standIn.server(), clan, standIn.AccountOf("M" + std::to_string(i)));
    const Packet first = tiger.Ask(QV_CLAN_USERLIST_REQ, QV_CLAN_USERLIST_ACK, U16(1));
    EXPECT_THAT(ToHex(first.body()), testing::StartsWith(ToHex(Hex("0600 0400"))));
    EXPECT_FALSE(tiger.Has(QV_CLAN_USERLIST_KDA_NOTICE));
    EXPECT_THAT(ToHex(tiger.Ask(QV_CLAN_USERLIST_REQ, QV_CLAN_USERLIST_ACK, U16(3)).body()),
                testing::StartsWith(ToHex(Hex("0600 0000"))));
    // The ratios come with the empty page and end in a zero count of their own. The size is
    // asserted because back() needs an element.
    const std::vector<Packet> ratios = tiger.TakeAll(QV_CLAN_USERLIST_KDA_NOTICE);
    ASSERT_EQ(ratios.size(), 2U);
    EXPECT_EQ(ratios.back().body(), Hex("0000"));

    robin.account().sp = 20000;
    robin.Send(QV_CLAN_CREATE_REQ, "Bravo", U16(0), U16(0));
    // Fetched again instead of going through clan, since founding Bravo grows the vector and may
    // move its elements. The 9 points put Alpha 1 ahead of the new clan.
    server::ClanBook(standIn.server()).front().point = 9;
    // The player's own clan leads the first page, ahead of the ranking itself.
    const Packet ranking = robin.Ask(QV_CLAN_RANK_REQ, QV_CLAN_RANK_ACK, false, U16(0), U16(0), U16(1), "");
    const auto rows = PacketReader(ranking.body()).ReadList<std::uint16_t, ClanRankingItem>();
    // Two clans give three rows: Robin's own Bravo in front, then the ranking itself, which Alpha
    // 1 leads.
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].clanName, "Bravo");
    EXPECT_EQ(rows[1].clanName, "Alpha 1");
    EXPECT_EQ(robin.Ask(QV_CLAN_RANK_REQ, QV_CLAN_RANK_ACK, false, U16(0), U16(0), U16(2), "").body(), Hex("0000"));
}

} // namespace
} // namespace corvane

namespace corvane {
namespace {

TEST(ServerClanBattles, SniperRiflesHurtNobodyInTheNoSniperMode) {
    StandIn standIn;
    Puppet red{standIn, "Robin"}, blue{standIn, "Tiger"};
    const std::uint16_t roomId = CreateRoom(red, {.mode = EGameModeType::MODETYPE_CLAN_SNIPERX});
    EnterRoom(blue, roomId);
    // The guest has to be ready before the captain starts, and both have to finish loading before
    // the fight.
    GetReady(blue);
    StartBattle(red);
    FinishLoading(red);
    FinishLoading(blue);
    const ShotRay hit{.attackedId = blue.id(), .damage = 30};
    const auto damages = [&](const std::string& weapon) {
        blue.battle.Clear();
        red.SendToBattle(IngameProtocol::Fire, ShotMessage{red.id(), weapon, {hit}});
        Packet answer = blue.battle.Expect(IngameProtocol::Fire_ACK);
        return ShotMessage::Read(answer).value().rays.front().damage;
    };
    EXPECT_EQ(damages("AWP_1"), ShotRay::kNoDamage);
    // The shot carries 30 but 70 comes back, so the answer's damage field is not an echo of the
    // one sent.
    EXPECT_EQ(damages("M4A1_1"), 70);
}

TEST(ServerClanBattles, ALadderBattleMovesTheClansPointsByTheTeamsKills) {
    StandIn standIn;
    Puppet red{standIn, "Robin"}, blue{standIn, "Tiger"};
    // The returned reference is used at once, as founding the second clan may move the first.
    server::FoundClan(standIn.server(), red.account(), "Alpha 1").point = 20;
    server::FoundClan(standIn.server(), blue.account(), "Bravo").point = 3;
    const std::uint16_t roomId = CreateRoom(red, {.mode = EGameModeType::MODETYPE_CLAN_LADDER});
    EnterRoom(blue, roomId);
    GetReady(blue);
    StartBattle(red);
    FinishLoading(red);
    FinishLoading(blue);
    Kill(red, blue.id());
    standIn.Run(211);
    const std::vector<server::StoredClan>& clans = server::ClanBook(standIn.server());
    // The book keeps founding order, so index 0 is Alpha 1 and index 1 is Bravo.
    EXPECT_EQ(clans[0].wins, 1U);
    EXPECT_EQ(clans[0].point, 30U);
    EXPECT_EQ(clans[1].losses, 1U);
    // The loser had only 3 points and ends at zero, not below.
    EXPECT_EQ(clans[1].point, 0U);
}

} // namespace
} // namespace corvane
