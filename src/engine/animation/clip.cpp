/*
 * Loads animation clips and samples their tracks. `ClipSource::Load` reads a path once and keeps
 * the result; the clips come from a written clip file if there is one and otherwise from a model.
 * Both kinds end as tracks of sorted times with one value each. `Keys` is a light view of a track
 * that does the sampling.
 */
#include "engine/animation/clip.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/model.h"

#include <algorithm>
#include <map>

namespace corvane::animation {
namespace {

Property PropertyOf(ModelChannel::Property property) {
    return property == ModelChannel::Property::Position   ? Property::Position
           : property == ModelChannel::Property::Rotation ? Property::Rotation
                                                          : Property::Scale;
}

// Takes the clip by value so that its key arrays can be moved and not copied.
Clip FromModel(ModelClip source) {
    Clip clip{std::move(source.name), source.length, {}};
    for (ModelChannel& channel : source.channels) {
        const Ease ease = channel.stepped ? Ease::Step : Ease::Linear;
        clip.tracks.push_back({std::move(channel.node), PropertyOf(channel.property), ease, false,
                               std::move(channel.times), std::move(channel.values)});
    }
    return clip;
}

// "offset" is a position too; `ReadTrack` tells them apart through the track's `isOffset`.
std::optional<Property> ReadProperty(std::string_view name) {
    static const std::map<std::string_view, Property> properties{
        {"position", Property::Position}, {"offset", Property::Position}, {"rotation", Property::Rotation},
        {"scale", Property::Scale},       {"active", Property::Active},   {"alpha", Property::Alpha}};
    const auto found = properties.find(name);
    return found == properties.end() ? std::nullopt : std::optional(found->second);
}

Vec4 ReadValue(Property property, const Data& value) {
    const auto vector = [&](float unwritten) {
        // A single number serves all three axes, so a scale of 2 becomes (2, 2, 2). An axis that
        // isn't written takes the default, which is 1 for scale and 0 for the others.
        const auto axis = [&](std::size_t index) { return value[index].AsFloat(value.AsFloat(unwritten)); };
        return Vec3{axis(0), axis(1), axis(2)};
    };
    switch (property) {
    case Property::Position: return {vector(0), 0};
    // A plain number is a turn about the forward axis: 90 is read as the angles `kForward * 90`. A
    // list gives the three angles.
    case Property::Rotation: return ToValue(FromEuler(value.isNumber() ? kForward * value.AsFloat() : vector(0)));
    case Property::Scale: return {vector(1), 0};
    case Property::Active: return Vec4{value.AsBool() ? 1.0f : 0.0f};
    case Property::Alpha: return Vec4{value.AsFloat()};
    }
    return Vec4{0};
}

std::optional<Track> ReadTrack(const std::string& target, const Data::Member& keys, Ease ease) {
    const std::optional<Property> property = ReadProperty(keys.name);
    if (!property)
        return std::nullopt;
    // Activity is stepped whatever the clip's ease, as there is nothing between on and off.
    Track track{target, *property, property == Property::Active ? Ease::Step : ease, keys.name == "offset", {}, {}};
    for (const Data& key : keys.value.items()) {
        // A key is a pair of time and value; one malformed key rejects the whole track.
        if (key.items().size() != 2)
            return std::nullopt;
        track.times.push_back(key.items().front().AsFloat());
        track.values.push_back(ReadValue(*property, key.items().back()));
    }
    // Sampling reads the last key and searches by halves, so it needs at least one key and times
    // in order. Equal times are allowed and make a jump.
    if (track.times.empty() || !std::ranges::is_sorted(track.times))
        return std::nullopt;
    return track;
}

Clip ReadClip(std::string_view path, const std::string& name, const Data& data) {
    const std::string easeName = data["ease"].AsString();
    const Ease ease = easeName == "smooth" ? Ease::Smooth : easeName == "step" ? Ease::Step : Ease::Linear;
    Clip clip{name, 0, {}};
    for (const auto& [target, properties] : data["tracks"].members()) {
        for (const Data::Member& keys : properties.members()) {
            if (std::optional<Track> track = ReadTrack(target, keys, ease)) {
                clip.length = std::max(clip.length, track->times.back());
                clip.tracks.push_back(std::move(*track));
            } else {
                Log::Warning("clips \"{}\": \"{}\" has a bad track \"{}\" for \"{}\"", path, name, keys.name, target);
            }
        }
    }
    // A written length wins over the last key: tracks that end at 0.5 and 1.2 give 1.2 unless the
    // file says otherwise.
    clip.length = data["length"].AsFloat(clip.length);
    return clip;
}

// A clip file takes precedence over a model at the same path. Null means that neither could be
// read.
std::shared_ptr<const ClipSource> Read(std::string_view path) {
    auto source = std::make_shared<ClipSource>();
    if (const std::optional<Data> file = Resources::ReadData(path, ".clips.json", Need::Optional)) {
        for (const auto& [name, data] : file->members())
            source->clips.push_back(ReadClip(path, name, data));
        return source;
    }
    // Read apart from the models' cache, which would keep a second copy of every key for the whole run.
    std::optional<std::vector<ModelClip>> clips = Model::ReadClips(path);
    if (!clips)
        return nullptr;
    for (ModelClip& clip : *clips)
        source->clips.push_back(FromModel(std::move(clip)));
    return source;
}

} // namespace

Vec4 Track::Sample(float time) const {
    return Keys{*this}.Sample(time);
}

// Only points into the track's arrays, so the track must outlive it and keep its keys unchanged.
Keys::Keys(const Track& track)
    : times(track.times.data()), values(track.values.data()), count(static_cast<std::uint32_t>(track.times.size())),
      property(track.property), ease(track.ease), isOffset(track.isOffset) {}

// Needs at least one key. Times before the first key or after the last hold that key's value.
Vec4 Keys::Sample(float time) const {
    const std::span<const float> keyTimes{times, count};
    if (time >= keyTimes.back())
        return values[count - 1];
    if (time < keyTimes.front())
        return values[0];
    // Finds the first key later than `time`; the checks above keep it between 1 and the last
    // index. With keys at 0, 1, 1 and 2, time 1 gives index 3, so the second key at 1 counts and
    // the division below never meets two equal times.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(keyTimes, time) - keyTimes.begin());
    const Vec4& from = values[next - 1];
    if (ease == Ease::Step)
        return from;
    const float share = (time - times[next - 1]) / (times[next] - times[next - 1]);
    // A quaternion and its negative are the same rotation. Turning the sign when the dot product
    // is negative makes the mix take the shorter way round.
    const Vec4 to = property == Property::Rotation && glm::dot(from, values[next]) < 0 ? -values[next] : values[next];
    return glm::mix(from, to, ease == Ease::Smooth ? glm::smoothstep(0.0f, 1.0f, share) : share);
}

// The first of several clips with one name wins. The pointer leads into `clips` and is good only
// while the source lives.
const Clip* ClipSource::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

std::shared_ptr<const ClipSource> ClipSource::Load(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const ClipSource>, std::less<>> loaded;
    const auto found = loaded.find(path);
    // A failed read is stored as null as well, so a missing path is tried only once. Entries are
    // never removed, and later callers share the same source.
    return found != loaded.end() ? found->second : loaded[std::string{path}] = Read(path);
}

} // namespace corvane::animation
