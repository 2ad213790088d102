#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace corvane::art {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha from 0 to 1, in sRGB as a colour picker shows them.
using Color = glm::vec4;

inline constexpr float kPi = glm::pi<float>();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// Pitch (x, positive looks down), yaw (y, positive turns right) and roll (z) in degrees; roll applies first, yaw last.
inline Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

/// The rotation that turns z to `forward` and y as near to `up` as it can.
inline Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = glm::normalize(forward);
    const Vec3 x = glm::normalize(glm::cross(up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

inline Mat4 Compose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3(1)) {
    Mat4 matrix = glm::mat4_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) {
        matrix[axis] *= scale[axis];
    }
    matrix[3] = Vec4(position, 1);
    return matrix;
}

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

inline Vec3 NormalizeOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : fallback;
}

} // namespace corvane::art
