/*
 * Supplies the colour, vector, angle and rotation arithmetic of the engine as free functions that
 * keep no state. Directions go through one normalising helper that gives zero for a vector too
 * short to use, and the rotation builders test for that zero or let it fall out as no rotation.
 * FromEuler and ToEuler form a pair: the second takes apart the matrix of the order that the first
 * multiplies.
 */
#include "engine/core/maths.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace corvane {
namespace {

constexpr float kTiny = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    // A NaN length fails this comparison too, so it gives zero.
    const float length = glm::length(vector);
    return length > kTiny ? vector / length : Vector{0};
}

// Needs a unit vector. With x at 0.9 or more, y is at most about 0.44, so up is far from parallel.
Vec3 AnyPerpendicular(Vec3 direction) {
    return glm::normalize(glm::cross(std::abs(direction.x) < 0.9f ? kRight : kUp, direction));
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Reading stops at the first character that is no hex digit: "#12G456" ends at the G and is
    // refused.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    if (text.size() == 7)
        return FromRgb(value);
    // "#FF000080" splits into FF0000 and 80, which is 128 / 255 or about 0.5 alpha.
    return FromRgb(value >> 8).WithAlpha(static_cast<float>(value & 255) / 255);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for zero matters when maxStep is negative, as the division would then be reached.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to length itself, which lies outside the range.
    return wrapped >= length || wrapped < 0 ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float AngleBetween(Vec3 a, Vec3 b) {
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Quat FromEuler(Vec3 angles) {
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0];
    const Vec3 up = axes[1];
    const Vec3 forward = axes[2];
    // This is the cosine of the pitch without its sign, so pitch stays within a quarter turn of
    // level: (120, 0, 0) comes back as (60, 180, 180), the same rotation.
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Straight up or down, yaw and roll are the same turn: call it all yaw.
    if (level < 1e-4f)
        radians = {radians.x, std::atan2(-right.z, right.x), 0};
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(glm::degrees(angle), 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{0} ? kNoRotation : glm::angleAxis(glm::radians(angle), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0})
        return kNoRotation;
    // This is zero when up is parallel to forward, which leaves the roll open.
    const Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3{0})
        return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    // Opposite directions have no axis of their own, and the sum below would be almost zero.
    if (glm::dot(a, b) < kTiny - 1)
        return AngleAxis(180, AnyPerpendicular(a));
    // The parts are 1 + cos and axis * sin, the half-angle quaternion but for its length.
    return glm::normalize(Quat{1 + glm::dot(a, b), glm::cross(a, b)});
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

bool IsFinite(Quat rotation) {
    return std::isfinite(rotation.w) && IsFinite(Vec3{rotation.x, rotation.y, rotation.z});
}

} // namespace corvane
