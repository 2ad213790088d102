/*
 * Converts colors between the engine's type, float vectors and bytes.
 */
#pragma once

#include "engine/core/maths.h"

#include <glm/gtc/type_precision.hpp>

namespace corvane {

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

inline Color ToColor(Vec4 channels) {
    return {channels.r, channels.g, channels.b, channels.a};
}

/// Channels from 0 to 1 as bytes.
inline glm::u8vec4 ToBytes(Vec4 channels) {
    // Adding a half rounds to nearest, as the cast truncates: 0.5 becomes 127.5 + 0.5 = 128.
    return glm::u8vec4(glm::clamp(channels, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace corvane
