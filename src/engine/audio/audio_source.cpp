/*
 * Plays sounds by keeping time in each source and letting a mixer voice follow along when there is
 * one. Play only marks the source as starting and puts it in a shared list. AdvanceAll, run in the
 * Present phase, starts the voice on its first pass, then moves the time on and adjusts the voice
 * on later ones. Stop gives the voice back at once but leaves the list entry for AdvanceAll to
 * remove.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"

#include <algorithm>

namespace corvane {
namespace {

// Above zero, so that the time of a playing source still moves forward and a clip comes to its
// end.
constexpr float kLowestPitch = 0.01f;

std::vector<Ref<AudioSource>> playingSources;

} // namespace

REGISTER_COMPONENT(AudioSource);

Event<const AudioSource&>& AudioSource::onPlayed() {
    static Event<const AudioSource&> event;
    return event;
}

void AudioSource::Attached() {
    // Being static, this registers the handler once, with the first source attached, and not once
    // for each source.
    [[maybe_unused]] static const HandlerId advancing = World::On(Phase::Present).Add(AdvanceAll);

    const Data& field = fields();
    if (field.Has("clip"))
        clip_ = Sound::Load(field["clip"].AsString());
    loops_ = field["loop"].AsBool();
    SetVolume(field["volume"].AsFloat(volume_));
    SetPitch(field["pitch"].AsFloat(pitch_));
    isSpatial_ = field["spatial"].AsBool();
    minDistance_ = field["minDistance"].AsFloat(minDistance_);
    maxDistance_ = field["maxDistance"].AsFloat(maxDistance_);
    falloff_ = field["linear"].AsBool() ? Falloff::Linear : Falloff::Inverse;
}

void AudioSource::Enabled() {
    if (fields()["autoplay"].AsBool())
        Play();
}

void AudioSource::Disabled() {
    Stop();
}

void AudioSource::SetClip(const Sound* clip) {
    Stop();
    clip_ = clip;
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::max(kLowestPitch, pitch);
}

void AudioSource::Play(float offsetSeconds) {
    Stop();
    // Not isLive(): a neighbour on the same object may start the sound before this source has had its own hook.
    if (!clip_ || !enabled() || !object().activeInTree())
        return;
    time_ = std::clamp(offsetSeconds, 0.f, clip_->length());
    isPlaying_ = isStarting_ = true;
    // Stop leaves the entry in place, so a source restarted in the same frame may still be listed;
    // a second entry would advance it twice a frame.
    if (std::ranges::find(playingSources, this, &Ref<AudioSource>::get) == playingSources.end())
        playingSources.push_back(this);
    onPlayed().Raise(*this);
}

void AudioSource::Stop() {
    isPlaying_ = false;
    // Clearing voice_ as it is handed over means a second Stop passes 0, which the mixer ignores,
    // and no voice is given back twice.
    Mixer::StopVoice(std::exchange(voice_, 0));
}

float AudioSource::loudness() const {
    const float level = volume_ * AudioListener::volume();
    const AudioListener* listener = AudioListener::current();
    if (!isSpatial_ || !listener)
        return level;
    const float distance = glm::distance(listener->object().position(), object().position());
    if (distance <= minDistance_)
        return level;
    if (distance >= maxDistance_)
        return 0;
    // With distances 2 and 10, a sound 6 away gets (10 - 6) / (10 - 2) = 0.5 of its level when
    // linear and 2 / 6 = 0.33 when inverse. The returns above leave only distances between the two
    // limits, so the divisor is positive.
    return level * (falloff_ == Falloff::Linear ? (maxDistance_ - distance) / (maxDistance_ - minDistance_)
                                                : minDistance_ / distance);
}

Mixer::VoiceSettings AudioSource::voiceSettings() const {
    Mixer::VoiceSettings settings{.gain = loudness(), .pitch = pitch_, .loops = loops_};
    if (const AudioListener* listener = isSpatial_ ? AudioListener::current() : nullptr) {
        const Vec3 offset = object().position() - listener->object().position();
        // Nearer than that it is the player's own gun or step, which should not jump between the ears.
        if (glm::length(offset) > minDistance_)
            settings.direction = Normalized(glm::inverse(listener->object().rotation()) * offset);
    }
    return settings;
}

void AudioSource::AdvanceAll() {
    for (AudioSource* source : playingSources) {
        if (source && source->isPlaying_)
            source->Advance();
    }
    // Removal waits until the loop is done, because Advance may stop a source while the list is
    // being walked.
    std::erase_if(playingSources, [](AudioSource* source) { return !source || !source->isPlaying_; });
}

void AudioSource::Advance() {
    if (std::exchange(isStarting_, false)) {
        // A one-shot that can't be heard now takes no voice but still runs its time. A loop gets
        // one even when silent, since it may come into earshot later.
        if (clip_->buffer_ != 0 && (loops_ || loudness() > 0))
            voice_ = Mixer::StartVoice(clip_->buffer_, time_, voiceSettings());
        return;
    }
    // Pitch shortens the clip as well: at pitch 2, three seconds of sound are over in 1.5.
    time_ += Time::unscaledDelta() * pitch_;
    if (time_ >= clip_->length() && !loops_) {
        Stop();
        return;
    }
    // A loop wraps round and keeps the overshoot; an empty clip stays at 0.
    time_ = clip_->length() > 0 ? Repeat(time_, clip_->length()) : 0;
    if (voice_ != 0)
        Mixer::AdjustVoice(voice_, voiceSettings());
}

} // namespace corvane
