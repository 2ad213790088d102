#pragma once

#include "engine/animation/rig.h"
#include "engine/animation/state_machine.h"

namespace corvane::animation {

/// For each variant and state of a layer, the clip of each blend point; null where it is missing.
using LayerClips = std::vector<std::vector<std::vector<const BoundClip*>>>;

/// Runs one layer of a state machine: takes its transitions, keeps its time and mixes its clips. A step only
/// notes the clips' shares; they are mixed when the pose is laid over, all at once or one object at a time.
class LayerPlayer {
public:
    /// One run of a state.
    struct Run {
        std::size_t state = 0;
        std::size_t variant = 0;
        /// Normalized. A loop may run for hours, which a float could not follow smoothly.
        double time = 0;
    };

    /// The rig must have all its clips, and outlive the player like the layer.
    LayerPlayer(const Layer& layer, LayerClips clips, Rig& rig);

    /// Goes to a state without a fade, and will not fade out of it before it has been shown.
    void Jump(std::size_t state, float normalizedTime);
    void Advance(float seconds, std::span<const float> parameters);
    void LayOver(Pose& pose);
    /// Lays this layer over the position, rotation and scale of one of the rig's objects, as `LayOver` would: `place`
    /// holds what the layers below made of those of its channels that `channels` names (-1 for none), and `rest` their
    /// rest values.
    void LayOver(std::size_t target, std::span<const std::int32_t, 3> channels, std::span<const Vec4, 3> rest,
                 std::span<Vec4, 3> place) const;
    /// Whether the layer's mask holds the object.
    bool Masks(std::size_t target) const { return masksTarget_[target]; }

    bool inTransition() const { return isFading() && leaving_.state != playing_.state; }
    const Run& current() const { return inTransition() ? leaving_ : playing_; }
    const Run* next() const { return inTransition() ? &playing_ : nullptr; }

private:
    /// A clip at a time with its weight in the last step's mix; without a clip, the frozen fade.
    struct Share {
        const BoundClip* clip;
        float time;
        float weight;
    };

    bool isFading() const { return fadeTime_ < fadeLength_; }
    void MixShares(PoseMix& mix) const;
    std::size_t PickVariant(std::span<const float> parameters) const;
    const Transition* PickTransition(std::span<const float> parameters) const;
    void Take(const Transition& transition, std::span<const float> parameters);
    void FadeTo(const Run& run, float fade);
    /// Normalized time per second.
    float Rate(const Run& run, std::span<const float> parameters) const;
    void AddShares(const Run& run, float weight, std::span<const float> parameters);

    const Layer* layer_;
    LayerClips clips_;
    std::vector<std::size_t> mask_;
    /// By the rig's objects; an object's channels are all in the mask or none.
    std::vector<bool> masksTarget_;
    std::vector<Share> shares_;
    PoseMix mix_;
    /// What an interrupted fade looked like; it then stands in for the state being left.
    PoseMix frozen_;
    Run playing_;
    Run leaving_;
    float fadeTime_ = 0;
    float fadeLength_ = 0;
    bool leavesFrozen_ = false;
    bool hasShown_ = false;
};

} // namespace corvane::animation
