/*
 * Wraps a command and a body into length-prefixed frames and cuts such frames back out of received
 * bytes. Frame allocates a buffer and leaves the layout to the virtual Encode; Cut takes its bytes
 * from a stream and leaves the parsing to Decode. The two protocols differ in what the length
 * counts: a 3-byte body announces 3 in a 9-byte frame of VoskTCPProtocol, but 11 in an 11-byte
 * frame of BrellTCPProtocol.
 */
#include "network/wire/framing.h"

#include <cstring>

namespace corvane {
namespace {

constexpr std::size_t kLengthAt = 0;
constexpr std::size_t kStreamCommandAt = 4;
constexpr std::size_t kBattleCommandAt = 2;
constexpr std::size_t kBattleReservedAt = 4;
constexpr std::size_t kLongestBattleFrame = std::numeric_limits<std::int16_t>::max();

// Copies the bytes because a field may sit at an address its type is not aligned for. Checks no
// bounds, so callers compare the size with the header first.
template <WireNumber T>
T Load(ByteView bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template <WireNumber T>
void Store(std::span<std::uint8_t> bytes, std::size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

} // namespace

Bytes INetProtocol::Frame(CommandId command, ByteView body) const {
    // The larger header fits either protocol; the resize then drops the spare bytes, or all of
    // them when Encode returns 0.
    Bytes frame(std::max(VoskTCPProtocol::PACKET_HEADERSIZE, BrellTCPProtocol::PACKET_HEADERSIZE) + body.size());
    frame.resize(Encode(command, body, frame));
    return frame;
}

int INetProtocol::Cut(Packet& packet, ByteQueue& stream) const {
    int length = Decode(packet, stream.DequeueInfo());
    // The first view may end before the stored data does, in the middle of a frame, so a second
    // try follows SwitchBuffer.
    if (length == kIncomplete && stream.DequeueInfo().size() < stream.dataSize()) {
        stream.SwitchBuffer();
        length = Decode(packet, stream.DequeueInfo());
    }
    // An incomplete or bad frame stays in the stream.
    if (length > 0)
        stream.DequeueComplete(static_cast<std::size_t>(length));
    return length;
}

int VoskTCPProtocol::Decode(Packet& packet, ByteView bytes) const {
    if (bytes.size() < PACKET_HEADERSIZE)
        return kIncomplete;
    // Taken without its sign, a negative length is above the limit too.
    const std::size_t bodySize = Load<std::uint32_t>(bytes, kLengthAt);
    if (bodySize > kMaxBodySize)
        return kBadFrame;
    if (bytes.size() < PACKET_HEADERSIZE + bodySize)
        return kIncomplete;
    packet = Packet(Load<CommandId>(bytes, kStreamCommandAt), bytes.subspan(PACKET_HEADERSIZE, bodySize));
    return static_cast<int>(PACKET_HEADERSIZE + bodySize);
}

std::size_t VoskTCPProtocol::Encode(CommandId command, ByteView body, std::span<std::uint8_t> buffer) const {
    const std::size_t length = PACKET_HEADERSIZE + body.size();
    if (length > buffer.size())
        return 0;
    Store(buffer, kLengthAt, static_cast<std::int32_t>(body.size()));
    Store(buffer, kStreamCommandAt, command);
    std::ranges::copy(body, buffer.data() + PACKET_HEADERSIZE);
    return length;
}

int BrellTCPProtocol::Decode(Packet& packet, ByteView bytes) const {
    if (bytes.size() < PACKET_HEADERSIZE)
        return kIncomplete;
    // Kept signed, so that -1 falls below the 8-byte minimum instead of turning into a huge
    // length.
    const int announced = Load<std::int16_t>(bytes, kLengthAt);
    if (announced < static_cast<int>(PACKET_HEADERSIZE))
        return kBadFrame;
    const auto length = static_cast<std::size_t>(announced);
    if (bytes.size() < length)
        return kIncomplete;
    packet = Packet(Load<CommandId>(bytes, kBattleCommandAt), bytes.first(length).subspan(PACKET_HEADERSIZE));
    return announced;
}

std::size_t BrellTCPProtocol::Encode(CommandId command, ByteView body, std::span<std::uint8_t> buffer) const {
    const std::size_t length = PACKET_HEADERSIZE + body.size();
    // The announced i16 counts the header, so the longest body is 32767 - 8 = 32759 bytes.
    if (length > buffer.size() || length > kLongestBattleFrame)
        return 0;
    Store(buffer, kLengthAt, static_cast<std::int16_t>(length));
    Store(buffer, kBattleCommandAt, command);
    Store(buffer, kBattleReservedAt, std::uint32_t{0});
    std::ranges::copy(body, buffer.data() + PACKET_HEADERSIZE);
    return length;
}

} // namespace corvane
