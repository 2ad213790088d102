#pragma once

#include "engine/core/maths.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::animation {

/// What a track drives. Every value is a Vec4: a rotation is (x, y, z, w), and a number or flag lies in x.
enum class Property { Position, Rotation, Scale, Active, Alpha };
inline constexpr std::size_t kPropertyCount = 5;

/// How a track gets from one key to the next.
enum class Ease { Linear, Smooth, Step };

/// The keys of one property of one object.
struct Track {
    /// A name or a path below the animated object; empty for that object itself.
    std::string target;
    Property property = Property::Position;
    Ease ease = Ease::Linear;
    /// The values are added to the object's authored one.
    bool isOffset = false;
    /// In seconds, never falling, at least one.
    std::vector<float> times;
    std::vector<Vec4> values;

    /// Holds the first and last key outside their times. A rotation comes out not quite of unit length.
    Vec4 Sample(float time) const;
};

/// A track's keys and how they are read, without its target: what a pose mixed one object at a time reads.
struct Keys {
    const float* times;
    const Vec4* values;
    std::uint32_t count;
    Property property;
    Ease ease;
    bool isOffset;

    explicit Keys(const Track& track);
    /// As the track's own.
    Vec4 Sample(float time) const;
};

/// A named set of tracks that play together.
struct Clip {
    std::string name;
    float length = 0;
    std::vector<Track> tracks;
};

/// The clips of one model or keyframe file.
struct ClipSource {
    std::vector<Clip> clips;

    const Clip* Find(std::string_view name) const;

    /// Read once. A missing or damaged file is a warning and gives nothing.
    static std::shared_ptr<const ClipSource> Load(std::string_view path);
};

inline Vec4 ToValue(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quat ToRotation(Vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

} // namespace corvane::animation
