/*
 * Synthesises short sounds from descriptions and checks loudness, pitch, timing, loop length,
 * fault lines and the encoded WAV bytes. Pitch is read by counting wave cycles in a stretch of the
 * samples.
 */
#include "art/core/parser.h"
#include "art/sound/sound_maker.h"
#include "art/sound/wav.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace corvane::art {
namespace {

Samples Make(std::string_view description) {
    return Synthesise(Parse(description, "test.art").front());
}

// One rising crossing is one cycle, so half a second of 440 Hz gives 220. The range must end
// before the last sample, because the following one is read too.
int RisingCrossings(const Samples& sound, float from, float to) {
    int count = 0;
    for (auto i = static_cast<std::size_t>(from * kSampleRate); i < static_cast<std::size_t>(to * kSampleRate); ++i) {
        count += sound.at(i) <= 0 && sound.at(i + 1) > 0 ? 1 : 0;
    }
    return count;
}

TEST(Sound, ReachesItsLevelWhateverItsGainsAndNeverClips) {
    EXPECT_NEAR(Loudness(Make("sound a level=-20\n  sine gain=0.001")), -20, 0.1);
    EXPECT_NEAR(Loudness(Make("sound a level=-20\n  noise gain=50\n  reverb length=1 wet=1")), -20, 0.1);
    EXPECT_THAT(Make("sound a level=-1\n  noise length=0.01"),
                testing::Each(testing::AllOf(testing::Gt(-0.9F), testing::Lt(0.9F))));
}

TEST(Sound, PlaysNotesInTuneAndInTime) {
    // Steps of one second put A4 at 0, the rest at 1 and C#3 at 2, and each window stays a quarter
    // second away from the joins. C#3 is about 138.6 Hz, hence 69 cycles in half a second.
    const Samples tune = Make("sound a\n  sine notes=\"A4 . C#3\" step=1 length=1 hold=0.95");
    EXPECT_NEAR(RisingCrossings(tune, 0.25F, 0.75F), 220, 1);
    EXPECT_LT(Loudness({tune.begin() + kSampleRate * 5 / 4, tune.begin() + kSampleRate * 7 / 4}), -80);
    EXPECT_NEAR(RisingCrossings(tune, 2.25F, 2.75F), 69, 1);
}

TEST(Sound, ALoopHasItsExactLengthAndCarriesItsTailRound) {
    // The tone starts at 0.9 s and outlasts the one-second loop, so what sounds in the first 0.1 s
    // is its tail carried round.
    const Samples loop = Make("sound a loop=1\n  sine at=0.9 length=0.4 hold=0.3");
    ASSERT_EQ(loop.size(), 44100U);
    EXPECT_NEAR(RisingCrossings(loop, 0, 0.1F), 44, 1);
}

TEST(Sound, AFaultNamesItsLine) {
    for (const char* line : {"kazoo", "sine notes=H4", "sine length=0", "noise lowpas=300", "saw pitch=100,0"}) {
        EXPECT_THAT([&] { Make(std::string("sound a\n  ") + line); },
                    testing::ThrowsMessage<DescriptionError>(testing::StartsWith("test.art:2: ")))
            << line;
    }
}

TEST(Sound, IsWrittenAsSixteenBitMono) {
    using namespace std::string_literals;
    // The s suffix keeps the null bytes, at the first of which a plain literal would end. 0x28 is
    // 36 bytes of header plus 4 of data; 1 becomes 32767 and -0.5 becomes -16384.
    EXPECT_EQ(EncodeWav({1, -0.5F}), "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0"
                                     "data\4\0\0\0\xFF\x7F\x00\xC0"s);
}

} // namespace
} // namespace corvane::art
