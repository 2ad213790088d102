#pragma once

#include "network/wire/wire_types.h"

#include <glm/fwd.hpp>

#include <string>

/// Single values to and from the bytes that the wire has for them. Colours are vectors of r, g, b and a.
namespace corvane::iuConverter {

Bytes EncodeShort(std::int16_t value);
Bytes EncodeInteger(std::int32_t value);
Bytes EncodeFloat(float value);
Bytes EncodeString(std::string_view text);
Bytes EncodeVector2(const glm::vec2& vector);
Bytes EncodeVector3(const glm::vec3& vector);
Bytes EncodeVector4(const glm::vec4& vector);
Bytes EncodeQuaternion(const glm::quat& rotation);
Bytes EncodeColor(const glm::vec4& color);

std::int32_t DecodeInteger(ByteView bytes);
float DecodeSingle(ByteView bytes);

/// Well-formed UTF-8, with U+FFFD in the place of each malformed sequence.
std::string DecodeString(ByteView bytes);

glm::vec2 DecodeVector2(ByteView bytes);
glm::vec3 DecodeVector3(ByteView bytes);
glm::vec4 DecodeVector4(ByteView bytes);
glm::quat DecodeQuaternion(ByteView bytes);
glm::vec4 DecodeColor(ByteView bytes);

} // namespace corvane::iuConverter
