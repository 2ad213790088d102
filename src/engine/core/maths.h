#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Space is left-handed: x right, y up, z forward. Angles are degrees; positive yaw turns right and positive pitch
// looks down.
namespace corvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// A colour with channels from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
                static_cast<float>(a) / 255};
    }
    static constexpr Color FromRgb(std::uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// "#RRGGBBAA".
    std::string ToHex() const;
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Every interpolation clamps `t` to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
Quat Slerp(Quat from, Quat to, float t);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Wraps `value` into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);
float AngleBetween(Vec3 a, Vec3 b);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 angles);
inline Quat FromEuler(float pitch, float yaw, float roll) {
    return FromEuler(Vec3{pitch, yaw, roll});
}
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// The rotation that points z along `forward`; no rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);

bool IsFinite(Vec3 vector);
bool IsFinite(Quat rotation);

} // namespace corvane
