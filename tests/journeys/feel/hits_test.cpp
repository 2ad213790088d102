/*
 * Measures in decibels whether a hit, a streak and an incoming round stand out beside the player's
 * own rifle, and checks the marks that go with them on the screen. A handler collects every audio
 * source as it starts. Heard() then takes the loudest one whose clip has the given prefix, adding
 * the source's loudness to the level that LevelOf() reads from the clip's wave file. Forget()
 * empties the collection, so that sounds from before it no longer count. The first rifle shot sets
 * the level against which the later sounds are held.
 */
#include "battle/weapons/weapon.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "journeys/feel/feel_journey.h"

#include <cmath>
#include <cstring>

namespace corvane {
namespace {

/// The loudness of a clip's loudest twentieth of a second, in decibels below full scale, as the art measures it.
float LevelOf(const Sound& clip) {
    const std::string file = Resources::ReadText("Sound/" + clip.name(), ".wav").value();
    const std::size_t data = file.find("data");
    // The tag "data" and the length after it take 8 bytes, and the rest is read as 16-bit samples.
    // With the tag at 36, a file of 88244 bytes gives (88244 - 36 - 8) / 2 = 44100 samples.
    std::vector<std::int16_t> samples((file.size() - data - 8) / 2);
    std::memcpy(samples.data(), file.data() + data + 8, samples.size() * 2);
    constexpr std::size_t kWindow = 44100 / 20;
    double loudest = 0;
    // Windows of 2205 samples start 551 apart, so a short burst is not split between two of them.
    // A clip shorter than one window leaves `loudest` at 0, and its level is minus infinity.
    for (std::size_t start = 0; start + kWindow <= samples.size(); start += kWindow / 4) {
        double sum = 0;
        for (std::size_t at = start; at < start + kWindow; ++at)
            sum += static_cast<double>(samples[at]) * samples[at];
        // A root mean square of 16384 gives 0.5, which is about -6 dB.
        loudest = std::max(loudest, std::sqrt(sum / kWindow) / 32768);
    }
    return static_cast<float>(20 * std::log10(loudest));
}

/// What the player hears of each sound as it starts, in decibels below full scale.
class Hits : public FeelJourney {
protected:
    Hits() {
        listening_ = AudioSource::onPlayed().Add([this](const AudioSource& source) { started_.push_back(&source); });
    }
    // The handler holds `this` and writes to `started_`, so it must not outlive the fixture.
    ~Hits() override { AudioSource::onPlayed().Remove(listening_); }

    /// After the frame in which the sounds were placed. Nothing heard is -100.
    float Heard(std::string_view prefix) {
        float loudest = -100;
        for (const AudioSource* source : started_) {
            // Zero loudness is passed over, as it has no logarithm. Gains multiply, so their
            // decibels add: a loudness of 0.5 brings a clip at -12 to about -18.
            if (source->clip()->name().starts_with(prefix) && source->loudness() > 0)
                loudest = std::max(loudest, 20 * std::log10(source->loudness()) + LevelOf(*source->clip()));
        }
        return loudest;
    }
    void Forget() { started_.clear(); }

private:
    // Borrowed pointers: a source must still exist when Heard() reads it.
    std::vector<const AudioSource*> started_;
    HandlerId listening_ = HandlerId::None;
};

INSTANTIATE_TEST_SUITE_P(Aspects, Hits, kAspects, [](const auto& info) { return NameOf(info.param); });

TEST_P(Hits, AHitIsSeenAndHeardOverTheRifleAndAStreakIsAnnounced) {
    Puppet third{standIn, "Third"};
    StartOnlineBattle({.mode = EGameModeType::MODETYPE_SINGLE, .condition = 10}, {&foe, &mate, &third});
    MoveToRange();
    Place(foe, OnRange(0, 8));
    Place(mate, OnRange(-3, 8));
    Place(third, OnRange(3, 8));
    AimAt(foe, "Bip01 Pelvis");
    EXPECT_TRUE(IsShown("targetMark")) << "the crosshair marks the enemy under it";
    Forget();
    Press(Key::MouseLeft);
    RunUntil([&] { return HpOf(foe) < 100; }, 1);
    Step();
    EXPECT_EQ(Running("spps_body_impact"), 1u);
    const float shot = Heard("shot_");
    ASSERT_GT(shot, -30.f) << "the own rifle is heard";
    // With the rifle at -20, the hit must be above -30.
    EXPECT_GT(Heard("hit"), shot - 10) << "a hit at 8 m is heard over the own rifle";
    Run(0.1f);
    Picture("hit-seen");

    // More than a full health of 100, so that one round fells each target and the two kills follow
    // closely enough for a streak.
    held()._Data.Damage = 500;
    for (Puppet* target : {&foe, &mate}) {
        AimAt(*target, "Bip01 Pelvis");
        Forget();
        Press(Key::MouseLeft);
        RunUntil([&] { return HpOf(*target) == 0; }, 1);
        CatchUp();
    }
    Step();
    EXPECT_TRUE(IsShown("killMarkUI"));
    EXPECT_GT(Heard("doublekill"), shot - 4) << "the streak is announced over the rifle";
    Picture("double-kill");

    Run(2.5f);
    const Vec3 chest = me().object().position() + Vec3{0, 1.3f, 0};
    // The message itself names who was struck, where and for how much, so the puppet needs no aim.
    third.SendToBattle(IngameProtocol::Fire, ShotMessage{third.id(),
                                                         "M4A1",
                                                         {{.attackedId = me().Id,
                                                           .damage = 30,
                                                           .fireDir = {0, 0, -1},
                                                           .point = chest,
                                                           .hitboxName = "Bip01 Spine2"}}});
    RunUntil([] { return IsShown("marker1"); }, 0.3f);
    EXPECT_GT(Heard("hit"), shot - 6) << "a hit on the player is heard at once";
    EXPECT_FALSE(IsShown("targetMark")) << "nobody is under the sight";
    Picture("attacked");
}

} // namespace
} // namespace corvane
