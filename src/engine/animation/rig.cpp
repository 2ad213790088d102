/*
 * Binds clips to the objects below a root, mixes their values by weight and writes the result
 * back. Bind gives each driven property of an object a channel, whose number indexes the rig's
 * channels, the rest pose, every Pose and the sums of a PoseMix. Channels are only ever added, so
 * a Pose or PoseMix made before a later Bind may be too short. A frame clears the mix, adds clips,
 * lays the mix over a pose and passes that to Apply.
 */
#include "engine/animation/rig.h"

#include "engine/animation/fadable.h"

#include <algorithm>

namespace corvane::animation {
namespace {

// Flags are mixed as numbers, so an object is active when at least half of the blend says so.
constexpr float kActiveFrom = 0.5f;

/// One copy of each clip's links by object for all the rigs that bind it alike. The clips themselves are kept for the
/// whole run, and so are these.
std::shared_ptr<const BoundClip::ByTarget> ShareAmongRigs(const Clip& clip, BoundClip::ByTarget byTarget) {
    static std::map<const Clip*, std::vector<std::shared_ptr<const BoundClip::ByTarget>>> known;
    std::vector<std::shared_ptr<const BoundClip::ByTarget>>& ofClip = known[&clip];
    const auto found = std::ranges::find_if(ofClip, [&](const auto& other) { return *other == byTarget; });
    return found != ofClip.end()
               ? *found
               : ofClip.emplace_back(std::make_shared<const BoundClip::ByTarget>(std::move(byTarget)));
}

Vec4 Read(const Object& object, Property property) {
    switch (property) {
    case Property::Position: return {object.localPosition(), 0};
    case Property::Rotation: return ToValue(object.localRotation());
    case Property::Scale: return {object.localScale(), 0};
    case Property::Active: return Vec4{object.active() ? 1.0f : 0.0f};
    case Property::Alpha:
        const Fadable* fadable = object.GetComponent<Fadable>();
        return Vec4{fadable ? fadable->opacity() : 1};
    }
    return Vec4{0};
}

} // namespace

const BoundClip& Rig::Bind(const Clip& clip) {
    if (const auto known = std::ranges::find(clips_, &clip, &BoundClip::clip); known != clips_.end())
        return *known;
    // A deque keeps references to its elements valid as it grows at the end, so bound clips handed
    // out earlier survive later calls.
    BoundClip& bound = clips_.emplace_back(BoundClip{&clip, {}});
    for (const Track& track : clip.tracks) {
        if (Object* object = FindObject(track.target))
            bound.links.push_back({&track, ChannelOf(*object, track.property)});
    }
    // A stable sort keeps the order in which each channel's tracks are added, so that a channel mixed alone comes out
    // the same to the bit.
    std::vector<BoundClip::Link> sorted = bound.links;
    const auto targetOf = [&](const BoundClip::Link& link) { return channelTargets_[link.channel]; };
    std::ranges::stable_sort(sorted, {}, targetOf);
    BoundClip::ByTarget byTarget;
    // Sized only now, as the loop above may have added targets. Targets that later clips add lie
    // beyond the end, and LinksOf gives nothing for them.
    byTarget.starts.assign(targets_.size() + 1, 0);
    for (const BoundClip::Link& link : sorted) {
        byTarget.links.push_back({Keys{*link.track}, link.channel});
        ++byTarget.starts[targetOf(link) + 1];
    }
    // Turns counts into start positions: targets with 2, 0 and 3 links are counted as 0, 2, 0, 3
    // and become 0, 2, 2, 5.
    for (std::size_t target = 1; target < byTarget.starts.size(); ++target)
        byTarget.starts[target] += byTarget.starts[target - 1];
    bound.byTarget = ShareAmongRigs(clip, std::move(byTarget));
    return bound;
}

Object* Rig::FindObject(const std::string& nameOrPath) {
    if (nameOrPath.empty())
        return root_;
    // Failed searches are remembered too, so an object that appears under this name later is not
    // found by this rig.
    const auto [place, isNew] = foundObjects_.try_emplace(nameOrPath);
    if (!isNew)
        return place->second;

    const auto hasName = [&](const Object& object) { return &object != root_ && object.name() == nameOrPath; };
    Object* found = root_->Find(nameOrPath);
    return place->second = found ? found : root_->FindInTree(hasName, Hidden::Include);
}

std::size_t Rig::ChannelOf(Object& object, Property property) {
    auto target = std::ranges::find_if(targets_, [&](const Target& known) { return known.object == &object; });
    if (target == targets_.end())
        target = targets_.insert(target, Target{object});
    std::optional<std::size_t>& channel = target->channels[static_cast<std::size_t>(property)];
    // The rest value is read only when the channel is new, so a further clip on the same property
    // does not replace it. The three lists must grow together to keep one index valid for all.
    if (!channel) {
        channel = channels_.size();
        channels_.push_back({object, property});
        channelTargets_.push_back(static_cast<std::uint32_t>(target - targets_.begin()));
        restPose_.push_back(Read(object, property));
        drivesPlacesOnly_ = drivesPlacesOnly_ && property != Property::Active && property != Property::Alpha;
    }
    return *channel;
}

void Rig::Apply(const Pose& pose) const {
    for (const Target& target : targets_) {
        if (target.object)
            Apply(target, pose);
    }
}

void Rig::Apply(const Target& target, const Pose& pose) {
    const auto valueOf = [&](Property property) -> const Vec4* {
        const std::optional<std::size_t>& channel = target.channels[static_cast<std::size_t>(property)];
        return channel ? &pose[*channel] : nullptr;
    };
    Object& object = *target.object;
    Place(object, valueOf(Property::Position), valueOf(Property::Rotation), valueOf(Property::Scale));
    if (const Vec4* alpha = valueOf(Property::Alpha)) {
        if (Fadable* fadable = object.GetComponent<Fadable>())
            fadable->SetOpacity(alpha->x);
    }
    if (const Vec4* active = valueOf(Property::Active))
        object.SetActive(active->x >= kActiveFrom);
}

void Rig::Place(Object& object, const Vec4* position, const Vec4* rotation, const Vec4* scale) {
    // The transform is written as a whole, so parts without a channel are filled in with the
    // object's present values.
    if (position || rotation || scale) {
        object.SetLocalTransform(position ? Vec3{*position} : object.localPosition(),
                                 rotation ? ToRotation(*rotation) : object.localRotation(),
                                 scale ? Vec3{*scale} : object.localScale());
    }
}

PoseMix::PoseMix(const Rig& rig) : rig_(&rig) {
    for (const Rig::Channel& channel : rig.channels())
        sums_.push_back({.isRotation = channel.property == Property::Rotation});
}

void ChannelSum::Add(Vec4 weightedValue, float addedWeight) {
    // A quaternion and its negative are the same turn; only the nearer one blends the short way round.
    value += isRotation && glm::dot(value, weightedValue) < 0 ? -weightedValue : weightedValue;
    weight += addedWeight;
}

void ChannelSum::LayOver(Vec4& below) const {
    if (weight <= 0)
        return;
    // Works on a copy, so the mix can be laid over again. With a weight of 0.25, a sum of 2.5 and
    // 4 below, the result is 2.5 + 4 * 0.75 = 5.5. The value below goes through Add so that a
    // rotation gets the same choice of sign, and the weighted sum must then be brought back to
    // unit length.
    ChannelSum sum = *this;
    sum.Add(below * (1 - weight), 0);
    below = isRotation ? glm::normalize(sum.value) : sum.value;
}

void PoseMix::Clear() {
    for (ChannelSum& sum : sums_)
        sum = {.isRotation = sum.isRotation};
}

void PoseMix::Add(const BoundClip& clip, float time, float weight) {
    for (const auto& [track, channel] : clip.links) {
        const Vec4 value = track->Sample(time);
        // Adding the rest value first makes an offset an absolute value that blends with other
        // tracks: rest 1, offset 0.5 and weight 0.5 add 0.75.
        sums_[channel].Add((track->isOffset ? value + rig_->restPose()[channel] : value) * weight, weight);
    }
}

void PoseMix::Add(const PoseMix& other, float weight) {
    // The weight is scaled along with the value, so a channel that the other mix covers only in
    // part stays partly open to the pose below.
    for (std::size_t i = 0; i < sums_.size(); ++i)
        sums_[i].Add(other.sums_[i].value * weight, other.sums_[i].weight * weight);
}

void PoseMix::LayOver(Pose& pose, std::span<const std::size_t> mask) const {
    for (const std::size_t channel : mask)
        sums_[channel].LayOver(pose[channel]);
}

} // namespace corvane::animation
