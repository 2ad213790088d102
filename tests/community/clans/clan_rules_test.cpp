/*
 * Checks the clan rules that need no server, and the byte layout of the clan rows. The rules cover
 * a new clan's name, the end of each paged list, and the texts made from numbers; the layouts are
 * compared with bytes written out by hand.
 */
#include "community/clan/clan_rules.h"
#include "network/wire/clan_messages.h"
#include "network/wire/clan_names.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using clan::ClanList;

TEST(ClanName, LocalChecksStopAtTheFirstFailureInTheirOrder) {
    struct Case {
        std::int32_t salary;
        bool hasClan;
        std::string name;
        int text;
        std::string part;
    };
    // The first rows break several rules at once, so they fix the order: pay below 20000, then an
    // existing clan, then the name. Lengths of 2 and 12 pass, while 1 and 13 do not. "The ADMINs"
    // is refused whatever its case, and the part comes back as the list spells it.
    const Case cases[] = {
        {19999, true, "Alpha 1", 1574, ""},
        {20000, true, "Alpha 1", 1575, ""},
        {20000, false, "", 1576, ""},
        {20000, false, "A", 1578, ""},
        {20000, false, "ABCDEFGHIJKLM", 1577, ""},
        {20000, false, "AB", 0, ""},
        {20000, false, "ABCDEFGHIJKL", 0, ""},
        {20000, false, "Alpha!", 0, "!"},
        {20000, false, "Alpha ㄱ", 0, "ㄱ"},
        {20000, false, "Alpha 한", 1579, ""},
        {20000, false, "The ADMINs", 0, "admin"},
        {20000, false, "Alpha 1", 0, ""},
    };
    for (const Case& c : cases) {
        const auto refusal = clan::CheckNewClan(c.salary, c.hasClan, c.name);
        // Text 0 with an empty part stands for a name that is accepted. Text 0 with a part is
        // still a refusal, one that names the offending piece.
        if (c.text == 0 && c.part.empty()) {
            EXPECT_FALSE(refusal) << c.name;
            continue;
        }
        ASSERT_TRUE(refusal) << c.name;
        EXPECT_EQ(refusal->text, TextId{c.text}) << c.name;
        EXPECT_EQ(refusal->part, c.part) << c.name;
    }
}

TEST(ClanName, TheReservedWordsHoldNoEmptyEntry) {
    const std::vector<std::string> words = clan_names::InvailidText();
    EXPECT_GT(words.size(), 40U);
    // An empty string is found in every name, so one empty entry would refuse them all.
    EXPECT_EQ(std::ranges::count(words, std::string{}), 0);
    EXPECT_EQ(clan_names::ReservedWordIn("Night Owls"), "");
}

TEST(ClanLists, EachListEndsOnItsOwnRule) {
    // The numbers are the rows this page brought, the rows held so far, and the page. Applicants
    // go on after a single row and stop only at a page that brings none.
    EXPECT_TRUE(clan::AsksNextPage(ClanList::Recruit, 2, 2, 1));
    EXPECT_FALSE(clan::AsksNextPage(ClanList::Recruit, 1, 3, 2));
    EXPECT_FALSE(clan::AsksNextPage(ClanList::Members, 1, 9, 3));
    EXPECT_TRUE(clan::AsksNextPage(ClanList::Applicants, 1, 1, 1));
    EXPECT_FALSE(clan::AsksNextPage(ClanList::Applicants, 0, 1, 2));
    EXPECT_TRUE(clan::AsksNextPage(ClanList::Ranking, 10, 90, 9));
    // Page 10 is the last that is asked for, however few clans it brought.
    EXPECT_FALSE(clan::AsksNextPage(ClanList::Ranking, 5, 95, 10));
    EXPECT_FALSE(clan::AsksNextPage(ClanList::Ranking, 10, 100, 10));
    // A hundred clans end the ranking even on page 4.
    EXPECT_FALSE(clan::AsksNextPage(ClanList::Ranking, 10, 100, 4));
}

TEST(ClanTexts, DatesRatiosAndGradesReadAsShown) {
    EXPECT_EQ(clan::ApplyDateText(20261228), "2026.12.28");
    EXPECT_EQ(clan::ApplyDateText(0), "0");
    EXPECT_EQ(clan::ApplyDateText(12345), "12345");
    // The second number divides the sum of the other two, and zero counts as one: (3 + 1) / 1 is
    // 4.00, and (1 + 0) / 3 is 0.33.
    EXPECT_EQ(clan::KdaText(3, 0, 1), "4.00");
    EXPECT_EQ(clan::KdaText(3, 2, 1), "2.00");
    EXPECT_EQ(clan::KdaText(1, 3, 0), "0.33");
    EXPECT_EQ(clan::SetClanJoinKind(0), "Y");
    EXPECT_EQ(clan::SetClanJoinKind(1), "N");
    EXPECT_EQ(clan::SetClanJoinKind(2), "");
    EXPECT_EQ(clan::SetGradeInClan(4), "");
    EXPECT_EQ(clan::SetLimitGrade(5), "");
    EXPECT_EQ(clan::GetGradeInClan(0), 3);
    EXPECT_EQ(clan::GetGradeInClan(3), 4);
    EXPECT_EQ(clan::GetGradeInClan(4), 5);
}

TEST(ClanMessages, RowsHaveTheirLayouts) {
    // Text ends with a zero byte and numbers put their low byte first, so "A" is 4100 and a
    // four-byte 3 is 03000000.
    EXPECT_EQ(BodyOf(ClanRecuitItem{"A", "B", 3, 1, 0}), Hex("4100 4200 03000000 0100 0000"));
    EXPECT_EQ(BodyOf(ClanRankingItem{"A", "B", 2, 1, -1, 50, 5, 2}),
              Hex("4100 4200 02000000 01000000 ffffffff 32000000 05000000 02000000"));
    ClanMemberItem member{
        .nickName = "A", .serverID = 1, .channelID = 2, .roomID = 3, .rank = 4, .gradeInClan = 3, .country = 5};
    // The eight zero bytes before the country are fields left unset above; they still take their
    // place in the row.
    EXPECT_EQ(BodyOf(ClanForms::Member(member)), Hex("4100 0100 0200 0300 0400 0300 00000000 00000000 05000000"));
    EXPECT_EQ(BodyOf(ClanApplyItem{"A", 7, 20261228, 1}), Hex("4100 0700 6c293501 01000000"));
}

} // namespace
} // namespace corvane
