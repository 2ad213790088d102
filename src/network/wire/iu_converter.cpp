/*
 * Converts single values by running each through a PacketWriter or PacketReader of its own, so the
 * forms match those inside messages, except that text here has no terminator. Decoding tolerates
 * short input and gives the reader's defaults for whatever does not fit. Received text goes
 * through FirstSequence, which checks it against kSequenceForms, so that DecodeString yields valid
 * UTF-8 whatever the peer sent.
 */
#include "network/wire/iu_converter.h"

#include "network/wire/packet_reader.h"
#include "network/wire/packet_writer.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <algorithm>

namespace corvane::iuConverter {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

struct ByteRange {
    std::uint8_t low;
    std::uint8_t high;

    bool Holds(std::uint8_t byte) const { return low <= byte && byte <= high; }
};

struct SequenceForm {
    ByteRange lead;
    ByteRange second;
    std::size_t length;
};

constexpr ByteRange kContinuation{0x80, 0xBF};

// The narrower second bytes rule out overlong forms, surrogates and everything above U+10FFFF.
constexpr SequenceForm kSequenceForms[] = {
    {{0x00, 0x7F}, kContinuation, 1}, {{0xC2, 0xDF}, kContinuation, 2}, {{0xE0, 0xE0}, {0xA0, 0xBF}, 3},
    {{0xE1, 0xEC}, kContinuation, 3}, {{0xED, 0xED}, {0x80, 0x9F}, 3},  {{0xEE, 0xEF}, kContinuation, 3},
    {{0xF0, 0xF0}, {0x90, 0xBF}, 4},  {{0xF1, 0xF3}, kContinuation, 4}, {{0xF4, 0xF4}, {0x80, 0x8F}, 4},
};

struct Sequence {
    std::size_t length;
    bool wellFormed;
};

// Judges the start of a view that must not be empty. A malformed result covers the bytes that
// matched before the break, and at least one, so DecodeString moves on each time: E2 82 41 gives
// length 2 and false, then 41 is read as a character of its own.
Sequence FirstSequence(ByteView bytes) {
    const auto* form = std::ranges::find_if(kSequenceForms, [&](const auto& f) { return f.lead.Holds(bytes[0]); });
    if (form == std::end(kSequenceForms))
        return {1, false};
    for (std::size_t i = 1; i < form->length; ++i) {
        // The size test comes first, since the bytes may end inside a sequence.
        if (i == bytes.size() || !(i == 1 ? form->second : kContinuation).Holds(bytes[i]))
            return {i, false};
    }
    return {form->length, true};
}

} // namespace

Bytes EncodeShort(std::int16_t value) {
    return BodyOf(value);
}

Bytes EncodeInteger(std::int32_t value) {
    return BodyOf(value);
}

Bytes EncodeFloat(float value) {
    return BodyOf(value);
}

Bytes EncodeString(std::string_view text) {
    // Passed as bytes, the text is appended raw; as a string_view it would get a closing zero.
    return BodyOf(BytesOf(text));
}

Bytes EncodeVector2(const glm::vec2& vector) {
    return BodyOf(vector.x, vector.y);
}

Bytes EncodeVector3(const glm::vec3& vector) {
    return BodyOf(vector);
}

Bytes EncodeVector4(const glm::vec4& vector) {
    return BodyOf(vector.x, vector.y, vector.z, vector.w);
}

Bytes EncodeQuaternion(const glm::quat& rotation) {
    return BodyOf(rotation);
}

Bytes EncodeColor(const glm::vec4& color) {
    return EncodeVector4(color);
}

std::int32_t DecodeInteger(ByteView bytes) {
    return PacketReader(bytes).Read<std::int32_t>();
}

float DecodeSingle(ByteView bytes) {
    return PacketReader(bytes).Read<float>();
}

std::string DecodeString(ByteView bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const Sequence sequence = FirstSequence(bytes);
        text += sequence.wellFormed ? CharsOf(bytes.first(sequence.length)) : kReplacementCharacter;
        bytes = bytes.subspan(sequence.length);
    }
    return text;
}

glm::vec2 DecodeVector2(ByteView bytes) {
    // The components are read one at a time, so 4 bytes still give x, with y as 0. DecodeVector3
    // takes all 12 bytes or returns zeros.
    const auto [x, y] = PacketReader(bytes).Read<float, float>();
    return {x, y};
}

glm::vec3 DecodeVector3(ByteView bytes) {
    return PacketReader(bytes).Read<glm::vec3>();
}

glm::vec4 DecodeVector4(ByteView bytes) {
    const auto [x, y, z, w] = PacketReader(bytes).Read<float, float, float, float>();
    return {x, y, z, w};
}

glm::quat DecodeQuaternion(ByteView bytes) {
    return PacketReader(bytes).Read<glm::quat>();
}

glm::vec4 DecodeColor(ByteView bytes) {
    return DecodeVector4(bytes);
}

} // namespace corvane::iuConverter
