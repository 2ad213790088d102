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

    /// A link with the keys beside it, so that an object's tracks lie together.
    struct KeyedLink {
        Keys keys;
        std::size_t channel;

        bool operator==(const KeyedLink& other) const {
            return keys.times == other.keys.times && keys.property == other.keys.property &&
                   keys.isOffset == other.keys.isOffset && channel == other.channel;
        }
    };

    /// The links again, by object, and where each object's begin. Rigs that bind the clip alike, as figures of one
    /// model do, share them, so that the figures that play one clip read one copy.
    struct ByTarget {
        std::vector<KeyedLink> links;
        std::vector<std::uint32_t> starts;

        bool operator==(const ByTarget&) const = default;
    };

    /// The tracks of one of the rig's objects, in the order of `links`.
    std::span<const KeyedLink> LinksOf(std::size_t target) const {
        const std::vector<std::uint32_t>& starts = byTarget->starts;
        return target + 1 < starts.size()
                   ? std::span{byTarget->links}.subspan(starts[target], starts[target + 1] - starts[target])
                   : std::span<const KeyedLink>{};
    }

    const Clip* clip = nullptr;
    std::vector<Link> links;
    std::shared_ptr<const ByTarget> byTarget;
};

/// The weighted values of one channel, mixed so far.
struct ChannelSum {
    Vec4 value{0};
    float weight = 0;
    bool isRotation = false;

    void Add(Vec4 weightedValue, float addedWeight);
    /// Gives what the weight leaves to the value below, which it then replaces.
    void LayOver(Vec4& below) const;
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

    /// An object with its channels, so that its transform is written once.
    struct Target {
        Ref<Object> object;
        std::array<std::optional<std::size_t>, kPropertyCount> channels{};
    };

    std::span<const Target> targets() const { return targets_; }
    std::uint32_t targetOf(std::size_t channel) const { return channelTargets_[channel]; }
    /// Whether every channel is a position, rotation or scale, which a pose may leave until it is read.
    bool drivesPlacesOnly() const { return drivesPlacesOnly_; }
    /// Writes the object's local transform from the values of its channels; null where it has none.
    static void Place(Object& object, const Vec4* position, const Vec4* rotation, const Vec4* scale);

private:
    std::size_t ChannelOf(Object& object, Property property);
    static void Apply(const Target& target, const Pose& pose);

    Ref<Object> root_;
    std::map<std::string, Ref<Object>> foundObjects_;
    std::deque<BoundClip> clips_;
    std::vector<Target> targets_;
    std::vector<Channel> channels_;
    /// The target of each channel.
    std::vector<std::uint32_t> channelTargets_;
    Pose restPose_;
    bool drivesPlacesOnly_ = true;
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
    const ChannelSum& sum(std::size_t channel) const { return sums_[channel]; }

private:
    const Rig* rig_;
    std::vector<ChannelSum> sums_;
};

} // namespace corvane::animation
