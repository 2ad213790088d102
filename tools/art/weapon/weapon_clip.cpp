/*
 * Answers where the gun, its pieces and its hands are at a time between 0 and 1. The constructor
 * sorts the key lines into named tracks, knocks and waves. span finds the two keys around a time,
 * and offset blends them for the gun and the pieces. hand blends two results of hold instead,
 * since each key may sit on another point. Knocks and waves are added to the gun alone.
 */
#include "art/weapon/weapon_clip.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvane::art {
namespace {

// The key being approached sets the curve, and the closing rest, which has no line, gets
// smoothstep. Halfway, "in" gives 0.25 and "out" 0.75.
float Ease(const Statement* arrival, float progress) {
    const std::string ease = arrival != nullptr ? arrival->text("ease", "") : "";
    if (ease == "in") {
        return progress * progress;
    }
    if (ease == "out") {
        return 1 - (1 - progress) * (1 - progress);
    }
    return ease == "linear" ? progress : glm::smoothstep(0.0F, 1.0F, progress);
}

} // namespace

float ClipSeconds(const Statement& clip, const Statement& weapon) {
    constexpr float kMinute = 60;
    float seconds = clip.number("seconds", weapon.number("reload"));
    if (clip.has("shots")) {
        // Shots win over seconds: 3 shots at a rate of 600 last 3 * 60 / 600 = 0.3 seconds. A rate
        // of 0 gives infinity, which the check below catches.
        seconds = clip.number("shots") * kMinute / weapon.number("rate");
    }
    if (!std::isfinite(seconds) || seconds <= 0) {
        weapon.Fail(fmt::format("the clip {} needs the weapon's rate or reload time", clip.name()));
    }
    return seconds;
}

// Keeps references to the clip and the shape, and pointers to the clip's lines, so both must
// outlive it.
WeaponClip::WeaponClip(const Statement& clip, const Statement& weapon, const WeaponShape& shape)
    : clip_(clip), shape_(shape), seconds_(ClipSeconds(clip, weapon)) {
    clip.Allow({"seconds", "shots", "side", "next", "fade"});
    if (clip.hasWord("recoils")) {
        constexpr float kUsualKick = 40;
        // A kick of 0 gives a strength of 0.5, 40 gives 1 and 80 gives 1.5.
        strength_ = (1 + weapon.number("kick") / kUsualKick) / 2;
    }
    for (const Statement& line : clip.children) {
        if (line.keyword == "cue") {
            continue;
        }
        line.Allow({"move", "turn", "on", "ease", "over", "cycles"});
        const Key key{
            line.toNumber(line.word(0)), {line.vec3("move", Vec3(0)) * kCentimetre, line.vec3("turn", Vec3(0))}, &line};
        std::vector<Key>& keys = line.keyword == "knock"  ? knocks_
                                 : line.keyword == "wave" ? waves_
                                                          : tracks_[line.keyword];
        keys.push_back(key);
    }
    for (auto& [name, keys] : tracks_) {
        // Stable, so two keys at one time keep their order in the text and make a jump from the
        // first to the second.
        std::ranges::stable_sort(keys, {}, &Key::time);
    }
}

Mat4 WeaponClip::gun(float time) const {
    Offset sum = offset("gun", time);
    const auto add = [&sum](const Key& key, float amount) {
        sum.move += key.offset.move * amount;
        sum.turn += key.offset.turn * amount;
    };
    for (const Key& key : waves_) {
        // A wave's first word is a phase in cycles, not a time. A whole number of cycles ends
        // where it began.
        add(key, std::sin(2 * kPi * (time * key.line->number("cycles", 1) + key.time)));
    }
    for (const Key& key : knocks_) {
        add(key, knock(key, time) * strength_);
    }
    return sum.matrix();
}

Mat4 WeaponClip::piece(std::size_t index, float time) const {
    const Piece& moved = shape_.pieces[index];
    return moved.pivot * offset(moved.name, time).matrix();
}

Mat4 WeaponClip::hand(const std::string& side, float time) const {
    const auto [fromKey, toKey, blend] = span(side, time);
    const Mat4 from = hold(side, fromKey, time);
    const Mat4 to = hold(side, toKey, time);
    return Compose(glm::mix(from[3], to[3], blend), glm::slerp(glm::quat_cast(from), glm::quat_cast(to), blend));
}

WeaponClip::Span WeaponClip::span(const std::string& track, float time) const {
    Span around{{}, {.time = 1, .offset = {}}};
    if (const auto keys = tracks_.find(track); keys != tracks_.end()) {
        for (const Key& key : keys->second) {
            if (key.time > time) {
                around.to = key;
                break;
            }
            around.from = key;
        }
    }
    // With a key at time 1, the end of the clip leaves no length to divide by; blend stays 0,
    // which means that key.
    if (const float length = around.to.time - around.from.time; length > 0) {
        around.blend = Ease(around.to.line, (time - around.from.time) / length);
    }
    return around;
}

WeaponClip::Offset WeaponClip::offset(const std::string& track, float time) const {
    const auto [from, to, blend] = span(track, time);
    // Turns blend as degrees, so a key of 360 spins a piece once round, which a slerp would lose.
    return {glm::mix(from.offset.move, to.offset.move, blend), glm::mix(from.offset.turn, to.offset.turn, blend)};
}

/// A hand on a point follows the point's piece, so it stays on a magazine however that moves.
Mat4 WeaponClip::hold(const std::string& side, const Key& key, float time) const {
    const std::string rest = side == "left" ? "support" : "";
    const std::string name = key.line != nullptr ? key.line->text("on", rest) : rest;
    Mat4 anchor(1);
    if (!name.empty()) {
        const auto point = shape_.points.find(name);
        if (point == shape_.points.end()) {
            (key.line != nullptr ? *key.line : clip_).Fail(fmt::format("a weapon lacks the point '{}'", name));
        }
        anchor = shape_.inFist() * piece(point->second.piece, time) * point->second.placement;
    }
    // The key's move and turn follow the gun's axes, not those of the point.
    return Compose(Vec3(anchor[3]) + key.offset.move, Euler(key.offset.turn) * glm::quat_cast(anchor));
}

/// A blow on a sprung mass: it peaks at about 1 almost at once, swings back a little, and is still by the clip's end.
float WeaponClip::knock(const Key& key, float time) const {
    constexpr float kUsualSeconds = 0.2F;
    constexpr float kDamping = 1.4F;
    constexpr float kPeak = 0.75F;
    constexpr float kSettlingFrom = 0.7F;
    // Clamped, since a time before the key would put a negative number under the root. In a clip
    // of 1 second, 0.05 after the key is an age of 0.25, where the blow is about 0.94.
    const float age = std::max(time - key.time, 0.0F) * seconds_ / key.line->number("over", kUsualSeconds);
    return std::sin(kPi * std::sqrt(age)) * std::exp(-kDamping * age) / kPeak *
           (1 - glm::smoothstep(kSettlingFrom, 1.0F, time));
}

} // namespace corvane::art
