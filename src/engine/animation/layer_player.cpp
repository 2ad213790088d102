/*
 * Turns the states of a layer into weighted clips and blends them over the pose of the layers
 * below. Each Advance first takes at most one transition or variant change, then moves the times
 * and refills `shares_`. Both LayOver overloads work from those shares, so an Advance must come
 * first. Run times are normalized, while fades are counted in seconds. When one fade interrupts
 * another, the last mix is kept in `frozen_` and takes the place of the state being left.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>
#include <cmath>

namespace corvane::animation {
namespace {

// In seconds. A variant change keeps the state and its time, so only the clips fade.
constexpr float kVariantFade = 0.15f;
/// The length of a state that has no clip, or only a still pose.
constexpr float kStillLength = 1;

float ValueOf(std::optional<std::size_t> parameter, std::span<const float> parameters, float fallback) {
    return parameter ? parameters[*parameter] : fallback;
}

/// The two neighbours of a value among rising ones, and how near it lies to the upper.
struct Between {
    std::size_t lower;
    std::size_t upper;
    float share;
};

// Needs at least one point, with places that never fall along the axis. For places 0, 2 and 6, a
// value of 3 gives lower 1, upper 2 and share 0.25. A value at or below the first place gives
// point 0 alone, and one beyond the last place gives the last point alone.
Between Locate(std::span<const BlendPoint> points, int axis, float value) {
    std::size_t upper = 0;
    while (upper + 1 < points.size() && points[upper].place[axis] < value)
        ++upper;
    const std::size_t lower = upper > 0 ? upper - 1 : 0;
    const float span = points[upper].place[axis] - points[lower].place[axis];
    return {lower, upper, span > 0 ? Clamp01((value - points[lower].place[axis]) / span) : 1};
}

/// Calls `visit(point, weight)` for the up to four points that a state blends. The weights add up to one.
template <class Visitor>
void ForEachWeight(const State& state, std::span<const float> parameters, Visitor visit) {
    const std::span<const BlendPoint> points = state.points;
    if (points.empty())
        return;
    const auto visitRowOf = [&](std::size_t member, float weight) {
        const auto yOf = [](const BlendPoint& point) { return point.place.y; };
        // The points must be sorted by y and then by x: a row is the run of points with exactly
        // the same y, and Locate then searches it along x.
        const std::span<const BlendPoint> row{std::ranges::equal_range(points, yOf(points[member]), {}, yOf)};
        const auto first = static_cast<std::size_t>(row.data() - points.data());
        const Between across = Locate(row, 0, ValueOf(state.xParameter, parameters, 0));
        if (across.share < 1)
            visit(first + across.lower, weight * (1 - across.share));
        if (across.share > 0)
            visit(first + across.upper, weight * across.share);
    };
    const Between rows = Locate(points, 1, ValueOf(state.yParameter, parameters, 0));
    if (rows.share < 1)
        visitRowOf(rows.lower, 1 - rows.share);
    if (rows.share > 0)
        visitRowOf(rows.upper, rows.share);
}

std::vector<std::size_t> MaskedChannels(const Layer& layer, Rig& rig) {
    std::vector<std::size_t> masked;
    for (std::size_t channel = 0; channel < rig.channels().size(); ++channel) {
        const auto holdsChannel = [&](const std::string& name) {
            const Object* branch = rig.FindObject(name);
            return branch && rig.channels()[channel].object->IsInside(*branch);
        };
        // An empty mask takes in every channel, while a name that is not found takes in none.
        if (layer.mask.empty() || std::ranges::any_of(layer.mask, holdsChannel))
            masked.push_back(channel);
    }
    return masked;
}

} // namespace

LayerPlayer::LayerPlayer(const Layer& layer, LayerClips clips, Rig& rig)
    : layer_(&layer), clips_(std::move(clips)), mask_(MaskedChannels(layer, rig)), masksTarget_(rig.targets().size()),
      mix_(rig), frozen_(rig), playing_{layer.defaultState} {
    for (const std::size_t channel : mask_)
        masksTarget_[rig.targetOf(channel)] = true;
}

void LayerPlayer::Jump(std::size_t state, float normalizedTime) {
    playing_ = {state, playing_.variant, normalizedTime};
    // `fadeTime_` is never below 0, so a length of 0 ends any fade.
    fadeLength_ = 0;
    hasShown_ = false;
}

void LayerPlayer::Advance(float seconds, std::span<const float> parameters) {
    // Transitions look at the time that was reported since the last step, so whoever polls sees each state finish.
    if (const Transition* transition = PickTransition(parameters))
        Take(*transition, parameters);
    else if (const std::size_t variant = PickVariant(parameters); variant != playing_.variant)
        FadeTo({playing_.state, variant, playing_.time}, kVariantFade);

    playing_.time += seconds * Rate(playing_, parameters);
    // The absolute value lets a fade finish even when time runs backwards.
    fadeTime_ += std::abs(seconds);
    shares_.clear();
    const float share = isFading() ? fadeTime_ / fadeLength_ : 1;
    if (isFading()) {
        // The state being left keeps moving even when the frozen mix stands in for it, as
        // `current` may still report its time.
        leaving_.time += seconds * Rate(leaving_, parameters);
        if (leavesFrozen_)
            shares_.push_back({nullptr, 0, 1 - share});
        else
            AddShares(leaving_, 1 - share, parameters);
    }
    AddShares(playing_, share, parameters);
    hasShown_ = true;
}

void LayerPlayer::MixShares(PoseMix& mix) const {
    mix.Clear();
    for (const Share& share : shares_) {
        if (share.clip)
            mix.Add(*share.clip, share.time, share.weight);
        else
            mix.Add(frozen_, share.weight);
    }
}

void LayerPlayer::LayOver(Pose& pose) {
    MixShares(mix_);
    mix_.LayOver(pose, mask_);
}

// Does not check the mask; that is what `Masks` is for. The property's own number (0 to 2) is the
// index into all the arrays, so the object's tracks must be positions, rotations or scales only.
void LayerPlayer::LayOver(std::size_t target, std::span<const std::int32_t, 3> channels, std::span<const Vec4, 3> rest,
                          std::span<Vec4, 3> place) const {
    // Each channel takes its values in the order in which the whole mix adds them, so that it comes out the same.
    std::array<ChannelSum, 3> sums{};
    sums[static_cast<std::size_t>(Property::Rotation)].isRotation = true;
    for (const Share& share : shares_) {
        if (share.clip) {
            for (const auto& [keys, channel] : share.clip->LinksOf(target)) {
                const Vec4 value = keys.Sample(share.time);
                const auto property = static_cast<std::size_t>(keys.property);
                sums[property].Add((keys.isOffset ? value + rest[property] : value) * share.weight, share.weight);
            }
            continue;
        }
        for (std::size_t property = 0; property < sums.size(); ++property) {
            if (channels[property] >= 0) {
                const ChannelSum& frozen = frozen_.sum(static_cast<std::size_t>(channels[property]));
                sums[property].Add(frozen.value * share.weight, frozen.weight * share.weight);
            }
        }
    }
    for (std::size_t property = 0; property < sums.size(); ++property) {
        if (channels[property] >= 0)
            sums[property].LayOver(place[property]);
    }
}

std::size_t LayerPlayer::PickVariant(std::span<const float> parameters) const {
    // The cast cuts toward zero, so 1.9 picks the variant with value 1. Variant 0 is the fallback,
    // so its own value is not compared.
    const int value = static_cast<int>(ValueOf(layer_->variantParameter, parameters, 0));
    for (std::size_t variant = 1; variant < layer_->variants.size(); ++variant) {
        if (layer_->variants[variant].value == value)
            return variant;
    }
    return 0;
}

// Transitions from any state come before the state's own, and within each list the first that is
// due wins. One with neither exit time nor conditions is due at once. The time of a loop is not
// wrapped, so an exit time of 2.5 means halfway through its third round.
const Transition* LayerPlayer::PickTransition(std::span<const float> parameters) const {
    const auto isDue = [&](const Transition& transition) {
        const auto holds = [&](const Condition& condition) { return condition.Holds(parameters); };
        return (!transition.exitTime || playing_.time >= *transition.exitTime) &&
               std::ranges::all_of(transition.conditions, holds);
    };
    for (const Transition& transition : layer_->fromAnyState) {
        if ((transition.restarts || transition.to != playing_.state) && isDue(transition))
            return &transition;
    }
    for (const Transition& transition : layer_->states[playing_.state].transitions) {
        if (isDue(transition))
            return &transition;
    }
    return nullptr;
}

void LayerPlayer::Take(const Transition& transition, std::span<const float> parameters) {
    // What the last frame ran past the exit time belongs to the new state, so a chain lasts as long at any frame rate.
    const float oldRate = Rate(playing_, parameters);
    // With conditions, the moment at which the transition became due is unknown, so the new state
    // starts at 0. Otherwise, an exit time of 1, a time of 1.1 and a rate of 0.5 make it 0.2
    // seconds late; a new state with rate 2 then starts at 0.4, with 0.2 seconds of its fade done.
    const bool isTimed = transition.exitTime && transition.conditions.empty() && oldRate > 0;
    const float late = isTimed ? static_cast<float>(playing_.time - *transition.exitTime) / oldRate : 0;

    FadeTo({transition.to, PickVariant(parameters)}, transition.fade);
    playing_.time = late * Rate(playing_, parameters);
    fadeTime_ = late;
}

void LayerPlayer::FadeTo(const Run& run, float fade) {
    leavesFrozen_ = isFading();
    if (leavesFrozen_) {
        // The last step's mix, which may itself hold the fade frozen before.
        PoseMix last = frozen_;
        // MixShares clears the mix it is given, so mixing straight into `frozen_` would wipe
        // values that `shares_` may still refer to. The copy also brings the right number of
        // channels.
        MixShares(last);
        frozen_ = std::move(last);
    }
    leaving_ = playing_;
    playing_ = run;
    fadeTime_ = 0;
    fadeLength_ = hasShown_ ? fade : 0;
}

// The clips of a blend share one phase, so their lengths are averaged by weight, leaving out
// missing and still ones. Lengths of 1 and 2 seconds with weights 0.25 and 0.75 give 1.75 seconds.
// A length set on the state takes precedence over this average.
float LayerPlayer::Rate(const Run& run, std::span<const float> parameters) const {
    const State& state = layer_->states[run.state];
    float length = 0;
    float movingWeight = 0;
    ForEachWeight(state, parameters, [&](std::size_t point, float weight) {
        const BoundClip* bound = clips_[run.variant][run.state][point];
        if (bound && bound->clip->length > 0) {
            length += bound->clip->length * weight;
            movingWeight += weight;
        }
    });
    const float ownLength = length > 0 ? length / movingWeight : kStillLength;
    return state.speed * ValueOf(state.rateParameter, parameters, 1) / state.length.value_or(ownLength);
}

void LayerPlayer::AddShares(const Run& run, float weight, std::span<const float> parameters) {
    const State& state = layer_->states[run.state];
    // Wrapped while still a double, so that a long run loses no precision. Subtracting the floor
    // also works backwards: -0.25 becomes 0.75. A state that does not loop is clamped below and
    // holds its end.
    const auto phase = static_cast<float>(state.loops ? run.time - std::floor(run.time) : run.time);
    ForEachWeight(state, parameters, [&](std::size_t point, float pointWeight) {
        // A missing clip adds no share, so its weight goes to the layers below.
        if (const BoundClip* bound = clips_[run.variant][run.state][point])
            shares_.push_back({bound, Clamp01(phase) * bound->clip->length, weight * pointWeight});
    });
}

} // namespace corvane::animation
