/*
 * Turns `clips` declarations into a model that holds the skeleton and its baked animations. A
 * clip's lines become one curve per control, made of offsets from the resting pose. Baking samples
 * the curves at even phases, solves a full Pose for each sample and reads the bones' local
 * transforms into tracks. Curves must be closed before they are sampled, which the constructor
 * does once all lines are read.
 */
#include "art/figure/motion.h"

#include "art/figure/outfit.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvane::art {
namespace {

constexpr float kKeysPerSecond = 24;
constexpr int kFewestSteps = 12;
constexpr int kMostSteps = 48;
constexpr float kLargestShortfall = 0.02F;
constexpr float kUnchanged = 1e-4F;

using CurveKey = std::map<float, Vec3>::const_iterator;

/// Flat at the ends and wherever the curve turns round, so that it never overshoots a key.
Vec3 Slope(const std::map<float, Vec3>& curve, CurveKey key) {
    if (key == curve.begin() || std::next(key) == curve.end()) {
        return Vec3(0);
    }
    const auto rate = [](CurveKey from, CurveKey to) {
        return (to->second - from->second) / (to->first - from->first);
    };
    const Vec3 before = rate(std::prev(key), key);
    const Vec3 after = rate(key, std::next(key));
    // The harmonic mean stays close to the gentler side: rates of 1 and 3 give 1.5, not 2. Where
    // the signs differ or a rate is zero, the slope stays zero.
    Vec3 slope(0);
    for (int axis = 0; axis < 3; ++axis) {
        if (before[axis] * after[axis] > 0) {
            slope[axis] = 2 * before[axis] * after[axis] / (before[axis] + after[axis]);
        }
    }
    return slope;
}

Vec3 Sample(const std::map<float, Vec3>& curve, float phase) {
    // Close() leaves a key at or before 0 and one at or after 1, so for phases in that range there
    // is a key to step back to.
    const auto to = curve.upper_bound(phase);
    const auto from = std::prev(to);
    if (to == curve.end()) {
        return from->second;
    }
    const float span = to->first - from->first;
    const float t = (phase - from->first) / span;
    // A cubic Hermite curve: the second term vanishes at t = 0 and t = 1, so the keys are met
    // exactly. Slopes are per unit of phase, hence the factor `span`.
    return glm::mix(from->second, to->second, t * t * (3 - 2 * t)) +
           (Slope(curve, from) * (1 - t) - Slope(curve, to) * t) * t * (1 - t) * span;
}

template <typename Key>
bool IsSteady(const std::vector<Key>& keys, Key value) {
    return std::ranges::all_of(keys, [&](Key key) { return glm::length(key - value) < kUnchanged; });
}

/// Rotations always stay, so that an upper layer replaces them and code may turn any bone afterwards.
void Thin(Track& track, const Node& rest) {
    // Positions that stay put are dropped if they match the rest pose, and otherwise shrink to one
    // key.
    if (IsSteady(track.positions, track.positions.front())) {
        track.positions.resize(IsSteady(track.positions, rest.position) ? 0 : 1);
    }
    if (IsSteady(track.rotations, track.rotations.front())) {
        track.rotations.resize(1);
    }
}

void MakeClips(const Statement& declaration, Job& job) {
    declaration.Allow({"skeleton"});
    const Skeleton skeleton = SkeletonOf(declaration, job);
    Model model = skeleton.MakeModel("Clips");
    for (const Statement& line : declaration.children) {
        if (line.keyword != "clip" || std::ranges::count(model.clips, line.name(), &Clip::name) > 0) {
            line.Fail("expected a clip with a name of its own");
        }
        model.clips.push_back(Motion(skeleton, line).Bake(model));
    }
    job.Write(declaration.name() + ".glb", ToGlb(model));
}

} // namespace

REGISTER_MAKER("clips", MakeClips);

// Keeps references to both arguments, which must outlive it. Curves are closed after the loop, so
// `key` lines may stand above the `pose` from which they are offset.
Motion::Motion(const Skeleton& skeleton, const Statement& clip) : skeleton_(skeleton), clip_(clip) {
    clip.Allow({"seconds", "from"});
    for (const Statement& line : clip.children) {
        if (line.keyword == "pose") {
            resting_.Set(line);
        } else if (line.keyword == "key") {
            AddKey(line);
        } else if (line.keyword == "pin") {
            const int bone = skeleton.index(line.name());
            // The place comes from the resting pose as read so far, so a `pose` line below a `pin`
            // does not move it.
            pins_.push_back({bone, skeleton.index(line.text("by")), Pose(skeleton, resting_).position(bone)});
        } else {
            line.Fail(fmt::format("'{}' means nothing in a clip", line.keyword));
        }
    }
    for (auto& [name, curve] : curves_) {
        Close(curve, resting_.at(name));
    }
}

void Motion::AddKey(const Statement& line) {
    const float phase = line.toNumber(line.word(0));
    if (phase < 0 || phase > 1) {
        line.Fail("a key lies between 0 and 1");
    }
    // A throwaway Controls checks the names, so that resting_.at() finds them later.
    Controls().Set(line);
    for (const auto& [name, value] : line.options) {
        curves_[name][phase] = line.toVec3(value);
    }
}

/// Keys are offsets from the resting pose: a loop repeats them, any other clip starts and ends without one.
void Motion::Close(Curve& curve, Vec3 resting) const {
    if (clip_.hasWord("loop")) {
        // Loops over a copy, since keys added at phase + 1 would otherwise be visited in turn
        // without end. A key at 0.25 also lands at -0.75 and 1.25, which gives keys near the seam
        // neighbours on both sides.
        for (const auto& [phase, value] : Curve(curve)) {
            curve.emplace(phase - 1, value);
            curve.emplace(phase + 1, value);
        }
    } else {
        curve.emplace(0, Vec3(0));
        curve.emplace(1, Vec3(0));
    }
    for (auto& [phase, value] : curve) {
        value += resting;
    }
}

Pose Motion::at(float phase) const {
    Controls controls = resting_;
    for (const auto& [name, curve] : curves_) {
        controls.Set(name, Sample(curve, clip_.hasWord("backwards") ? 1 - phase : phase), clip_);
    }
    return {skeleton_, controls, pins_};
}

Clip Motion::Bake(const Model& model) const {
    Clip clip{clip_.name(), clip_.number("seconds"), {}};
    // One second gives 24 steps and so 25 poses; 0.2 seconds is raised from 4 steps to 12, and 3
    // seconds is cut from 72 to 48.
    const int steps = std::clamp(static_cast<int>(clip.seconds * kKeysPerSecond), kFewestSteps, kMostSteps);
    std::vector<Pose> poses;
    for (int step = 0; step <= steps; ++step) {
        const float phase = static_cast<float>(step) / static_cast<float>(steps);
        if (const float shortfall = poses.emplace_back(at(phase)).shortfall(); shortfall > kLargestShortfall) {
            clip_.Fail(
                fmt::format("in '{}' a hand is {:.2f} short of its place at {:.2f}", clip.name, shortfall, phase));
        }
    }
    const int top = clip_.has("from") ? skeleton_.index(clip_.text("from")) : 0;
    for (int bone = 0; bone < std::ssize(model.joints); ++bone) {
        if (!skeleton_.isWithin(bone, top)) {
            continue;
        }
        Track& track = clip.tracks.emplace_back();
        track.node = model.joints[static_cast<std::size_t>(bone)];
        Quat previous = model.node(track.node).rotation;
        for (const Pose& pose : poses) {
            const Quat rotation = pose.localRotation(bone);
            // A quaternion and its negative are the same rotation; taking the sign nearer the
            // previous key keeps interpolation on the short way round.
            previous = track.rotations.emplace_back(glm::dot(rotation, previous) < 0 ? -rotation : rotation);
            track.positions.push_back(pose.localPosition(bone));
        }
        Thin(track, model.node(track.node));
    }
    return clip;
}

} // namespace corvane::art
