#include "community/chat/word_filter.h"
#include "network/wire/social_messages.h"
#include "support/bytes.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(WordFilter, MasksLiterallyByCharacterWhateverTheCase) {
    const WordFilter filter{"/a b c//x.(/씨발/abcd"};
    EXPECT_EQ(filter.Mask("xABCx abcd"), "x***x ***d");
    EXPECT_EQ(filter.Mask("xy( x.("), "xy( ***");
    EXPECT_EQ(filter.Mask("아 씨발!"), "아 **!");
}

TEST(ProfileCard, RatesAreRoundedTruncatedAndClamped) {
    EXPECT_EQ(ProfileCard::From({.win = 1, .lose = 7}).byteWinRate, 12);
    EXPECT_EQ(ProfileCard::From({.win = 3, .lose = 5}).byteWinRate, 38);
    EXPECT_EQ(ProfileCard::From({.hit = 3, .headchest_hit = 2}).byteCorrectShotRate, 66);
    EXPECT_EQ(ProfileCard::From({.hit = 1, .headchest_hit = 9}).byteCorrectShotRate, 255);
    EXPECT_EQ(ProfileCard::From({.rank = -1}).byteClass, 0);
    EXPECT_EQ(ProfileCard::From({.kill = 7}).KillPerDeath, 7);
}

TEST(SocialMessages, RowsHaveTheirLayouts) {
    const RankingData row{1, 2, "A", "B", 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(BodyOf(RankingData::Form(row, RankingKind::Points)),
              Hex("01000000 02000000 4100 03000000 00000040 4200 08000000"));
    EXPECT_EQ(BodyOf(RankingData::Form(row, RankingKind::WinsAndLosses)),
              Hex("01000000 02000000 4100 05000000 06000000 0000803f 4200 08000000"));
    EXPECT_EQ(BodyOf(RankingData::Form(row, RankingKind::Kda)),
              Hex("01000000 02000000 4100 00000040 04000000 00000000 4200 07000000 08000000"));

    const QV_Friend person{"A", 1, 2, 3, 4, 5, 6, 7, 8, 9, "B", 10};
    EXPECT_EQ(BodyOf(FriendForms::ListEntry(person)),
              Hex("4100 0100 02 03 04 05000000 06000000 07000000 08000000 09000000 4200 0a000000"));
    EXPECT_EQ(BodyOf(FriendForms::Added(person)),
              Hex("4100 01 02 03 0400 05000000 06000000 07000000 08000000 09000000 4200"));
}

} // namespace
} // namespace corvane
