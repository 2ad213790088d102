/*
 * Pins down exact results of the text, map, random, clock and settings helpers. Random, Time and
 * Settings are called without an object, so what one line sets decides what later ones see: the
 * seed, the injected date, the last accepted override. The text and map tests build their values
 * on the spot.
 */
#include "engine/core/clock.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "support/frames.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

TEST(Strings, FormatFillsPlaceholdersAndLeavesTheRest) {
    EXPECT_EQ(Format("{1} and {0}", "a", 2), "2 and a");
    EXPECT_EQ(Format("{0:#,0} {1:#,0} {2:#,0}", 1234567, -100000, 0), "1,234,567 -100,000 0");
    // 2.25 is exact in binary, so 2.3 shows a half rounding away from zero, not to the even digit.
    EXPECT_EQ(Format("{0:00}:{1:00} {2:0.0}", 3, 125, 2.25f), "03:125 2.3");
    EXPECT_EQ(Format("{0} {1} {x} {", "{0}"), "{0} {1} {x} {");
}

TEST(Strings, LengthsAndCaseKnowWholeCharacters) {
    EXPECT_EQ(Utf16Length("a한ก😀"), 5);
    // The emoji needs two units and only one is left after the first two characters, so it is
    // dropped whole.
    EXPECT_EQ(Utf16Prefix("a한😀b", 3), "a한");
    EXPECT_EQ(ToUpper("señor 한글 ÷1"), "SEÑOR 한글 ÷1");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("añ한😀")), "añ한😀");
    // The literal is split because a hex escape takes in every hex digit after it, and the a would
    // join \xAF. Each of the four bad bytes becomes one replacement character.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"
                         "a\xED\x95"),
              U"\uFFFD\uFFFDa\uFFFD\uFFFD");
}

TEST(Strings, NumbersMustBeTheWholeText) {
    EXPECT_EQ(ParseInt(" +42\r"), 42);
    EXPECT_EQ(ParseFloat("-0.25"), -0.25f);
    EXPECT_EQ(FloatText(0.45f), "0.45");
    for (const char* text : {"", "4x", "1.5", "2147483648", "+-1"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    EXPECT_EQ(ParseFloat("0,5"), std::nullopt);
}

TEST(Data, TextFromOutsideCannotExhaustTheStack) {
    EXPECT_FALSE(Data::Parse(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(OrderedMap, KeepsTheOrderOfInsertionThroughChangesAndCopies) {
    OrderedMap<int, char> original{{9, 'a'}, {1, 'b'}, {5, 'c'}};
    // Writing to a present key keeps its place, while a key erased and written again goes last,
    // hence 9, 5, 1.
    original[9] = 'x';
    original.erase(1);
    original[1] = 'y';
    const OrderedMap<int, char> copy = original;
    original.clear();
    using testing::Pair;
    EXPECT_EQ(*copy.Find(5), 'c');
    EXPECT_THAT(std::vector(copy.begin(), copy.end()), testing::ElementsAre(Pair(9, 'x'), Pair(5, 'c'), Pair(1, 'y')));
}

TEST(Random, ASeedFixesTheStreamAndTheUpperBoundIsLeftOut) {
    Random::Seed(1);
    EXPECT_EQ(Random::Range(0, 1000), 417);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Random::Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
}

TEST(Clock, AnInjectedDateFollowsTheGame) {
    using namespace std::chrono;
    Time::InjectDate(sys_days{2030y / 2 / 28} + 23h + 59min + 58s);
    EXPECT_EQ(Time::utcToday(), 2030y / 2 / 28);
    // The frames must add up to over two seconds to pass midnight, and 2030 has no 29 February.
    StepFrames(180);
    EXPECT_EQ(Time::utcToday(), 2030y / 3 / 1);
}

TEST(Settings, ABadOverrideIsOneLineThatKeepsTheValueSecret) {
    EXPECT_EQ(Settings::Override("platform=ios"), std::nullopt);
    EXPECT_EQ(Settings::Override("platform=toaster"), "the setting \"platform\" must be desktop, android or ios");
    // The refused override left the earlier value in place.
    EXPECT_EQ(Settings::String("platform"), "ios");
    EXPECT_EQ(Settings::Override("pass_phrase=123"), "the setting \"pass_phrase\" must be eight digits");
    EXPECT_EQ(Settings::Override("verbose=1"), "the setting \"verbose\" must be true or false");
    EXPECT_NE(Settings::Override("account=../other"), std::nullopt);
    EXPECT_NE(Settings::Override("colour=red"), std::nullopt);
    EXPECT_NE(Settings::Override("platform"), std::nullopt);
}

} // namespace
} // namespace corvane
