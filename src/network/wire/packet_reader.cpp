/*
 * Takes fields off the front of a body that the reader owns. Reads end in TakeView, the one place
 * that moves position_ or counts a short read, so a read that does not fit changes nothing in the
 * reader but shortReads_. Repeat stops as soon as that count grows.
 */
#include "network/wire/packet_reader.h"

#include "network/wire/iu_converter.h"

#include <algorithm>
#include <cstring>

namespace corvane {
namespace {

std::optional<Bytes> Copy(std::optional<ByteView> bytes) {
    if (!bytes)
        return std::nullopt;
    return Bytes(bytes->begin(), bytes->end());
}

} // namespace

std::optional<Bytes> PacketReader::ReadTextBytes() {
    return Copy(TakeTerminated());
}

std::string PacketReader::ReadFixedText(std::size_t width) {
    return iuConverter::DecodeString(TakeView(width).value_or(ByteView{}));
}

std::optional<Bytes> PacketReader::ReadBytes(std::size_t count) {
    return Copy(TakeView(count));
}

void PacketReader::ReadField(std::string& text) {
    text = iuConverter::DecodeString(TakeTerminated().value_or(ByteView{}));
}

void PacketReader::ReadField(glm::vec3& vector) {
    std::array<float, 3> xyz{};
    Take(xyz.data(), sizeof xyz);
    vector = {xyz[0], xyz[1], xyz[2]};
}

void PacketReader::ReadField(glm::quat& rotation) {
    // Starts as the identity, which remains when fewer than 16 bytes are left.
    std::array<float, 4> xyzw{0, 0, 0, 1};
    Take(xyzw.data(), sizeof xyzw);
    // The wire has w last, while glm's constructor takes it first.
    rotation = glm::quat(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
}

bool PacketReader::Take(void* target, std::size_t count) {
    const std::optional<ByteView> bytes = TakeView(count);
    if (bytes)
        std::memcpy(target, bytes->data(), count);
    return bytes.has_value();
}

std::optional<ByteView> PacketReader::TakeView(std::size_t count) {
    if (!IsReadable(count)) {
        ++shortReads_;
        return std::nullopt;
    }
    const ByteView bytes = ByteView(data_).subspan(position_, count);
    position_ += count;
    return bytes;
}

std::optional<ByteView> PacketReader::TakeTerminated() {
    const ByteView rest = ByteView(data_).subspan(position_);
    const auto length = static_cast<std::size_t>(std::ranges::find(rest, 0) - rest.begin());
    // Without a zero, find stops at the end and length + 1 is one byte too many: a body of just
    // "ab" asks for 3 of 2 bytes, fails and leaves the position.
    if (!TakeView(length + 1))
        return std::nullopt;
    return rest.first(length);
}

} // namespace corvane
