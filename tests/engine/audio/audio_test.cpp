#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/files.h"
#include "support/frames.h"
#include "support/scratch_folder.h"
#include "support/warnings.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using namespace std::string_literals;

/// One second of a loud square wave: mono, 8000 samples a second.
std::string OneSecondWave() {
    std::string file = "RIFF\xA4\x3E\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x80\x3E\0\0\2\0\x10\0data\x80\x3E\0\0"s;
    for (int i = 0; i < 8000; ++i)
        file += i / 10 % 2 ? "\0\x40"s : "\0\xC0"s;
    return file;
}

class Audio : public testing::Test {
protected:
    static const Sound* Load(const std::string& name, const std::string& bytes) {
        Resources::AddRoot(ScratchFolder());
        EXPECT_TRUE(Files::Write(ScratchFolder() + "/" + name + ".wav", bytes));
        return Sound::Load(name);
    }

    AudioSource& source = Object::Create("source").AddComponent<AudioSource>();
};

TEST_F(Audio, KeepsTimeWithoutASoundCard) {
    source.SetClip(Load("beep", OneSecondWave()));
    EXPECT_EQ(source.clip()->length(), 1);
    source.SetPitch(2);
    source.Play(0.5f);
    StepFrames(14);
    EXPECT_TRUE(source.isPlaying());
    StepFrames(3);
    EXPECT_FALSE(source.isPlaying());

    source.SetLoop(true);
    source.Play();
    StepFrames(200);
    EXPECT_TRUE(source.isPlaying());
    source.object().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Audio, ASpatialSoundFadesWithItsObjectsDistance) {
    Object::Create("ears").AddComponent<AudioListener>();
    AudioListener::SetVolume(0.5f);
    source.SetSpatial(true);
    source.SetFalloff(AudioSource::Falloff::Linear);
    source.SetMaxDistance(21);
    for (const auto& [distance, loudness] : {std::pair{0.5f, 0.5f}, {11.f, 0.25f}, {30.f, 0.f}}) {
        source.object().SetPosition({distance, 0, 0});
        EXPECT_FLOAT_EQ(source.loudness(), loudness);
    }
}

TEST_F(Audio, ASoundOnTheRightReachesTheCardsRightChannel) {
    const std::string recording = ScratchFolder() + "/card.wav";
    const std::string options = ScratchFolder() + "/card.conf";
    ASSERT_TRUE(Files::Write(options, "drivers=wave\nchannels=stereo\nsample-type=int16\n[wave]\nfile=" + recording));
    setenv("ALSOFT_CONF", options.c_str(), 1);
    Mixer::Open();
    Object::Create("ears").AddComponent<AudioListener>();
    source.SetClip(Load("beep", OneSecondWave()));
    source.SetSpatial(true);
    source.SetLoop(true);
    source.object().SetPosition({2, 0, 0});
    source.Play();
    StepFrames();

    // The card plays in real time.
    constexpr std::size_t kEnoughBytes = 16'000;
    const std::size_t start = Files::Read(recording).value().size() / 4 * 4 + 100;
    while (Files::Read(recording)->size() < start + kEnoughBytes)
        usleep(5000);
    Mixer::Close();
    const std::string bytes = *Files::Read(recording);
    long levels[2]{};
    for (std::size_t at = start; at + 1 < bytes.size(); at += 2)
        levels[at / 2 % 2] += std::abs(static_cast<signed char>(bytes[at + 1]));
    EXPECT_GT(levels[1], 3 * levels[0] + 10'000);
}

TEST_F(Audio, ADamagedFileIsAWarning) {
    EXPECT_EQ(Load("cut", OneSecondWave().substr(0, 30)), nullptr);
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("\"cut\""));
}

} // namespace
} // namespace corvane
