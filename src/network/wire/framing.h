#pragma once

#include "network/wire/byte_queue.h"
#include "network/wire/packet.h"

namespace corvane {

/// Turns a packet into the bytes on a connection, and cuts received bytes back into packets.
class INetProtocol {
public:
    static constexpr int kIncomplete = 0;
    static constexpr int kBadFrame = -1;

    virtual ~INetProtocol() = default;

    /// Decodes the first frame of `bytes` and returns its length, kIncomplete or kBadFrame.
    virtual int Decode(Packet& packet, ByteView bytes) const = 0;

    /// Writes the frame to the start of `buffer` and returns its length, or 0 when it does not fit.
    virtual std::size_t Encode(CommandId command, ByteView body, std::span<std::uint8_t> buffer) const = 0;

    std::size_t Encode(const Packet& packet, std::span<std::uint8_t> buffer) const {
        return Encode(packet.CommandID(), packet.StreamBuffer(), buffer);
    }

    /// The frame in a buffer of its own; empty when no frame can hold the body.
    Bytes Frame(CommandId command, ByteView body) const;

    /// Decodes and consumes the first frame of a stream, with the result of Decode.
    int Cut(Packet& packet, ByteQueue& stream) const;
};

/// The frame of the session and game servers: i32 body length, u16 command, body.
class VoskTCPProtocol : public INetProtocol {
public:
    static constexpr std::size_t PACKET_HEADERSIZE = 6;

    /// Far above any real message; a peer that announces more would only make us hoard its bytes.
    static constexpr std::size_t kMaxBodySize = 1 << 20;

    using INetProtocol::Encode;
    int Decode(Packet& packet, ByteView bytes) const override;
    std::size_t Encode(CommandId command, ByteView body, std::span<std::uint8_t> buffer) const override;

    /// Frames travel in clear.
    bool Encrypt() const { return true; }
    bool Decrypt(ByteView) const { return true; }
};

/// The frame of the battle server: i16 length with the header, u16 command, u32 zero, body.
class BrellTCPProtocol : public INetProtocol {
public:
    static constexpr std::size_t PACKET_HEADERSIZE = 8;

    using INetProtocol::Encode;
    int Decode(Packet& packet, ByteView bytes) const override;
    std::size_t Encode(CommandId command, ByteView body, std::span<std::uint8_t> buffer) const override;
};

/// The request-and-answer session uses the game server's frame.
class BrellWebProtocol final : public VoskTCPProtocol {};

/// The battle server's frame on a stream.
class VoskTCPProtocol2 final : public BrellTCPProtocol {};

} // namespace corvane
