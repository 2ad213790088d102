#include "engine/animation/rig.h"

#include "engine/animation/fadable.h"

#include <algorithm>

namespace corvane::animation {
namespace {

constexpr float kActiveFrom = 0.5f;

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
    BoundClip& bound = clips_.emplace_back(BoundClip{&clip, {}});
    for (const Track& track : clip.tracks) {
        if (Object* object = FindObject(track.target))
            bound.links.push_back({&track, ChannelOf(*object, track.property)});
    }
    return bound;
}

Object* Rig::FindObject(const std::string& nameOrPath) {
    if (nameOrPath.empty())
        return root_;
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
    if (!channel) {
        channel = channels_.size();
        channels_.push_back({object, property});
        restPose_.push_back(Read(object, property));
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
    const Vec4* position = valueOf(Property::Position);
    const Vec4* rotation = valueOf(Property::Rotation);
    const Vec4* scale = valueOf(Property::Scale);
    if (position || rotation || scale) {
        object.SetLocalTransform(position ? Vec3{*position} : object.localPosition(),
                                 rotation ? ToRotation(*rotation) : object.localRotation(),
                                 scale ? Vec3{*scale} : object.localScale());
    }
    if (const Vec4* alpha = valueOf(Property::Alpha)) {
        if (Fadable* fadable = object.GetComponent<Fadable>())
            fadable->SetOpacity(alpha->x);
    }
    if (const Vec4* active = valueOf(Property::Active))
        object.SetActive(active->x >= kActiveFrom);
}

PoseMix::PoseMix(const Rig& rig) : rig_(&rig) {
    for (const Rig::Channel& channel : rig.channels())
        sums_.push_back({.isRotation = channel.property == Property::Rotation});
}

void PoseMix::Sum::Add(Vec4 weightedValue, float addedWeight) {
    // A quaternion and its negative are the same turn; only the nearer one blends the short way round.
    value += isRotation && glm::dot(value, weightedValue) < 0 ? -weightedValue : weightedValue;
    weight += addedWeight;
}

void PoseMix::Clear() {
    for (Sum& sum : sums_)
        sum = {.isRotation = sum.isRotation};
}

void PoseMix::Add(const BoundClip& clip, float time, float weight) {
    for (const auto& [track, channel] : clip.links) {
        const Vec4 value = track->Sample(time);
        sums_[channel].Add((track->isOffset ? value + rig_->restPose()[channel] : value) * weight, weight);
    }
}

void PoseMix::Add(const PoseMix& other, float weight) {
    for (std::size_t i = 0; i < sums_.size(); ++i)
        sums_[i].Add(other.sums_[i].value * weight, other.sums_[i].weight * weight);
}

void PoseMix::LayOver(Pose& pose, std::span<const std::size_t> mask) const {
    for (const std::size_t channel : mask) {
        Sum sum = sums_[channel];
        if (sum.weight <= 0)
            continue;
        sum.Add(pose[channel] * (1 - sum.weight), 0);
        pose[channel] = sum.isRotation ? glm::normalize(sum.value) : sum.value;
    }
}

} // namespace corvane::animation
