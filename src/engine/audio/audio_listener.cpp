/*
 * Tracks the enabled listeners in order, the last being the current one, beside a master volume
 * that belongs to none of them.
 */
#include "engine/audio/audio_listener.h"

namespace corvane {
namespace {

std::vector<Ref<AudioListener>> liveListeners;
float masterVolume = 1;

} // namespace

REGISTER_COMPONENT(AudioListener);

AudioListener* AudioListener::current() {
    return liveListeners.empty() ? nullptr : liveListeners.back().get();
}

void AudioListener::SetVolume(float volume) {
    masterVolume = Clamp01(volume);
}

float AudioListener::volume() {
    return masterVolume;
}

void AudioListener::Enabled() {
    liveListeners.push_back(this);
}

// If this was the current one, the listener enabled before it takes over.
void AudioListener::Disabled() {
    std::erase(liveListeners, this);
}

} // namespace corvane
