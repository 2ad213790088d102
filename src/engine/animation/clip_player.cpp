/*
 * Plays one clip at a time on the objects of a rig by writing a full pose at each step. The first
 * Play builds the Playback, which loads the source and binds every clip; later calls reuse it.
 * Play only picks the clip and its start time, and nothing is written to the objects until Advance
 * moves the time and shows the result. `playing` alone tells whether anything runs.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/rig.h"
#include "engine/core/log.h"

#include <algorithm>

namespace corvane {

using namespace animation;

/// The player's clips on its objects, and the one that is playing.
struct ClipPlayer::Playback {
    Playback(Object& root, std::string_view path) : source(ClipSource::Load(path)), rig(root) {
        // All at once, so that no clip takes another's last pose for the rest pose.
        for (const Clip& clip : source ? std::span{source->clips} : std::span<const Clip>{})
            rig.Bind(clip);
        // The mix takes its number of channels from the rig when it is made, so every clip must be
        // bound before.
        mix.emplace(rig);
    }

    void Start(const Clip& clip, float newSpeed) {
        playing = &rig.Bind(clip);
        speed = newSpeed;
        time = speed < 0 ? clip.length : 0;
        channels.clear();
        for (const BoundClip::Link& link : playing->links)
            channels.push_back(link.channel);
    }

    void Show(const BoundClip& clip) {
        mix->Clear();
        mix->Add(clip, time, 1);
        // Channels that only other clips drive go back to rest here, as Apply writes every channel
        // of the rig.
        pose = rig.restPose();
        mix->LayOver(pose, channels);
        rig.Apply(pose);
    }

    std::shared_ptr<const ClipSource> source;
    Rig rig;
    std::optional<PoseMix> mix;
    Pose pose;
    std::vector<std::size_t> channels;
    const BoundClip* playing = nullptr;
    float time = 0;
    float speed = 1;
};

REGISTER_COMPONENT(ClipPlayer);

ClipPlayer::ClipPlayer() = default;

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Enabled() {
    Animated::Enabled();
    if (fields().Has("play"))
        Play(fields()["play"].AsString());
}

void ClipPlayer::Play(std::string_view clip, float speed) {
    if (!playback_)
        playback_ = std::make_unique<Playback>(object(), fields()["clips"].AsString());
    if (const Clip* found = playback_->source ? playback_->source->Find(clip) : nullptr)
        playback_->Start(*found, speed);
    else
        Log::Warning("\"{}\" has no clip \"{}\"", object().path(), clip);
}

void ClipPlayer::Stop() {
    if (playback_)
        playback_->playing = nullptr;
}

bool ClipPlayer::isPlaying() const {
    return playback_ && playback_->playing;
}

void ClipPlayer::Advance(float seconds) {
    if (!isPlaying())
        return;
    // Taken before Stop clears `playing`, so that the last pose of an ending clip is still shown.
    const BoundClip& clip = *playback_->playing;
    const float length = clip.clip->length;
    const float time = playback_->time + seconds * playback_->speed;
    const bool loops = fields()["loop"].AsBool() && length > 0;
    // With length 2, time 1.9 and a step of 0.2 at speed 1, a clip that does not loop is held at 2
    // and stops.
    playback_->time = loops ? Repeat(time, length) : std::min(std::max(time, 0.0f), length);
    if (!loops && (playback_->speed < 0 ? time <= 0 : time >= length))
        Stop();
    playback_->Show(clip);
}

} // namespace corvane
