/*
 * Wraps OpenAL behind a fixed pool of voices. Open creates them all, StartVoice takes one from
 * freeVoices and StopVoice puts it back, so the caller owns a voice only between those two. A null
 * context or an empty pool marks the closed state, in which the calls return early.
 */
#include "engine/audio/mixer.h"

#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace corvane::Mixer {
namespace {

constexpr int kVoiceCount = 64;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
std::vector<ALuint> freeVoices;

} // namespace

void Open() {
    // Without a card the library would print a page of complaints.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    device = alcOpenDevice(nullptr);
    context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Info("no sound card: playing on in silence");
        // The device may have opened even though the context failed, and Close releases whichever
        // of the two exists.
        Close();
        return;
    }
    // The sources work out their own fall-off, so that it is the same with and without a card.
    alDistanceModel(AL_NONE);
    freeVoices.resize(kVoiceCount);
    alGenSources(kVoiceCount, freeVoices.data());
    // Positions are then read relative to the listener, which is how VoiceSettings gives its
    // direction.
    for (const ALuint voice : freeVoices)
        alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
}

void Close() {
    freeVoices.clear();
    if (context) {
        // The order matters: a context is released before it is destroyed, and destroyed before
        // its device is closed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device)
        alcCloseDevice(std::exchange(device, nullptr));
}

unsigned Upload(const Samples& samples) {
    if (!context)
        return 0;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // The size is counted in whole frames, so a cut-off last one is left out: 10 bytes of stereo
    // make 2 frames, or 8 bytes.
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.bytes.data(),
                 static_cast<ALsizei>(samples.frameCount() * 2 * samples.channels), static_cast<ALsizei>(samples.rate));
    return buffer;
}

unsigned StartVoice(unsigned buffer, float offsetSeconds, const VoiceSettings& settings) {
    // The pool is empty while the mixer is closed, so this covers a missing card as well.
    if (buffer == 0 || freeVoices.empty())
        return 0;
    const ALuint voice = freeVoices.back();
    freeVoices.pop_back();
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice, AL_SEC_OFFSET, offsetSeconds);
    // Set before playing, so that the sound doesn't begin with the settings of the voice's
    // previous user.
    AdjustVoice(voice, settings);
    alSourcePlay(voice);
    return voice;
}

void AdjustVoice(unsigned voice, const VoiceSettings& settings) {
    if (voice == 0 || !context)
        return;
    alSourcef(voice, AL_GAIN, settings.gain);
    alSourcef(voice, AL_PITCH, settings.pitch);
    alSourcei(voice, AL_LOOPING, settings.loops);
    // The library's listener looks along -z.
    alSource3f(voice, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
}

// Each started voice must come back exactly once; listed twice, it would be handed to two sounds.
void StopVoice(unsigned voice) {
    if (voice == 0 || !context)
        return;
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
    freeVoices.push_back(voice);
}

} // namespace corvane::Mixer
