#pragma once

#include "engine/animation/animated.h"

namespace corvane {

/// Plays one clip at a time on the objects below its own, and leaves them alone once it has ended.
class ClipPlayer final : public Animated {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    /// From the start, or with a negative speed from the end. An unknown name is a warning.
    void Play(std::string_view clip, float speed = 1);
    void Stop();
    bool isPlaying() const;

    void Advance(float seconds) override;

private:
    struct Playback;

    void Enabled() override;

    std::unique_ptr<Playback> playback_;
};

} // namespace corvane
