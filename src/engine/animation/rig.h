#pragma once

#include "engine/animation/clip.h"
#include "engine/core/component.h"

#include <array>
#include <deque>
#include <map>
#include <span>

namespace corvane::animation {

/// One value for each channel of a rig.
using Pose = std::vector<Vec4>;

/// A clip with the channel that each of its tracks drives.
struct BoundClip {
    /// A track whose object exists.
    struct Link {
        const Track* track;
        std::size_t channel;
    };

    const Clip* clip = nullptr;
    std::vector<Link> links;
};

/// The objects that some clips drive, as a list of channels: one for each keyed property of each object.
class Rig {
public:
    /// One property of one object.
    struct Channel {
        Ref<Object> object;
        Property property;
    };

    explicit Rig(Object& root) : root_(root) {}

    /// Finds the clip's objects and takes their present values for the rest pose. The clip must outlive the rig.
    const BoundClip& Bind(const Clip& clip);
    Object* FindObject(const std::string& nameOrPath);

    std::span<const Channel> channels() const { return channels_; }
    const Pose& restPose() const { return restPose_; }
    void Apply(const Pose& pose) const;

private:
    /// An object with its channels, so that its transform is written once.
    struct Target {
        Ref<Object> object;
        std::array<std::optional<std::size_t>, kPropertyCount> channels{};
    };

    std::size_t ChannelOf(Object& object, Property property);
    static void Apply(const Target& target, const Pose& pose);

    Ref<Object> root_;
    std::map<std::string, Ref<Object>> foundObjects_;
    std::deque<BoundClip> clips_;
    std::vector<Target> targets_;
    std::vector<Channel> channels_;
    Pose restPose_;
};

/// Weighted clips on their way to becoming a pose. What their weights leave of a channel goes to the pose below.
class PoseMix {
public:
    explicit PoseMix(const Rig& rig);

    void Clear();
    void Add(const BoundClip& clip, float time, float weight);
    void Add(const PoseMix& other, float weight);
    /// Changes only the channels that `mask` lists.
    void LayOver(Pose& pose, std::span<const std::size_t> mask) const;

private:
    /// The weighted values of one channel so far.
    struct Sum {
        Vec4 value{0};
        float weight = 0;
        bool isRotation = false;

        void Add(Vec4 weightedValue, float addedWeight);
    };

    const Rig* rig_;
    std::vector<Sum> sums_;
};

} // namespace corvane::animation
