#pragma once

#include "engine/audio/sound.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace corvane {

namespace Mixer {
struct VoiceSettings;
} // namespace Mixer

/// Plays one sound at a time from its object, and stops when that is hidden. It keeps time on the game's clock, so it
/// behaves the same without a sound card.
///
/// Fields: "clip" (a path), "autoplay" (whenever enabled), "loop", "volume", "pitch", "spatial", "minDistance",
/// "maxDistance", "linear".
class AudioSource final : public Component {
public:
    /// How a spatial sound fades beyond its minimum distance.
    enum class Falloff { Inverse, Linear };

    /// Raised for every sound that any source starts.
    static Event<const AudioSource&>& onPlayed();

    const Sound* clip() const { return clip_; }
    /// Stops what was playing.
    void SetClip(const Sound* clip);
    /// Does nothing without a clip or while the source is not live.
    void Play(float offsetSeconds = 0);
    void Stop();
    bool isPlaying() const { return isPlaying_; }
    /// Seconds into the clip.
    float time() const { return time_; }

    float volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = Clamp01(volume); }
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loops() const { return loops_; }
    void SetLoop(bool loops) { loops_ = loops; }
    bool isSpatial() const { return isSpatial_; }
    void SetSpatial(bool isSpatial) { isSpatial_ = isSpatial; }
    void SetFalloff(Falloff falloff) { falloff_ = falloff; }
    void SetMinDistance(float distance) { minDistance_ = distance; }
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance) { maxDistance_ = distance; }

    /// What reaches the listener, from 0 to 1, after distance and the listener's volume.
    float loudness() const;

private:
    void Attached() override;
    void Enabled() override;
    void Disabled() override;

    static void AdvanceAll();
    void Advance();
    Mixer::VoiceSettings voiceSettings() const;

    const Sound* clip_ = nullptr;
    float volume_ = 1;
    float pitch_ = 1;
    float minDistance_ = 1;
    float maxDistance_ = 100;
    Falloff falloff_ = Falloff::Inverse;
    bool loops_ = false;
    bool isSpatial_ = false;
    bool isPlaying_ = false;
    /// From `Play` to the frame's end, by when the caller has set volume, pitch and place.
    bool isStarting_ = false;
    float time_ = 0;
    unsigned voice_ = 0;
};

} // namespace corvane
