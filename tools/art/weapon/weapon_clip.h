#pragma once

#include "art/weapon/weapon_shape.h"

namespace corvane::art {

/// One `clip` of a `handling`, fitted to one weapon. Its times run from 0 to 1.
class WeaponClip {
public:
    WeaponClip(const Statement& clip, const Statement& weapon, const WeaponShape& shape);

    float seconds() const { return seconds_; }
    /// How far the gun has left its rest, in the camera's axes.
    Mat4 gun(float time) const;
    /// Where a piece is in the shape's space.
    Mat4 piece(std::size_t index, float time) const;
    /// Where the "left" or "right" hand is in the gun's space.
    Mat4 hand(const std::string& side, float time) const;

private:
    /// A move in metres and a turn in degrees.
    struct Offset {
        Vec3 move{0};
        Vec3 turn{0};

        Mat4 matrix() const { return Compose(move, Euler(turn)); }
    };

    struct Key {
        float time = 0;
        Offset offset;
        const Statement* line = nullptr; ///< Null for the rest that opens and closes a track.
    };

    /// The keys around a time, and how far it has come from one to the other.
    struct Span {
        Key from;
        Key to;
        float blend = 0;
    };

    Span span(const std::string& track, float time) const;
    Offset offset(const std::string& track, float time) const;
    Mat4 hold(const std::string& side, const Key& key, float time) const;
    float knock(const Key& key, float time) const;

    const Statement& clip_;
    const WeaponShape& shape_;
    float seconds_;
    float strength_ = 1;
    std::map<std::string, std::vector<Key>> tracks_;
    std::vector<Key> knocks_;
    std::vector<Key> waves_;
};

/// How long a clip lasts for a weapon.
float ClipSeconds(const Statement& clip, const Statement& weapon);

} // namespace corvane::art
