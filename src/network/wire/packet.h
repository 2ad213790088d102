#pragma once

#include "network/wire/fields.h"

namespace corvane {

/// One message: a command number and a body that is either being written or, as a PacketReader, being read.
class Packet : public PacketReader {
public:
    static constexpr CommandId kUnsetCommand = 0xFFFF;

    Packet() = default;

    /// A received packet, with its own copy of the body.
    Packet(CommandId command, ByteView body) : PacketReader(body), command_(command), size_(body.size()) {}

    Packet(Packet&&) = default;
    Packet& operator=(Packet&&) = default;
    ~Packet();

    CommandId CommandID() const { return command_; }
    void SetCommandID(CommandId command) { command_ = command; }
    std::size_t DataSize() const { return size_; }

    /// Starts an empty body in a pooled writer, or in the one that is still attached.
    void SetBufferForSending(std::size_t capacity);
    void SetBufferForParsing(ByteView body);

    template <class... Fields>
    void Write(const Fields&... fields) {
        writer().Write(fields...);
    }

    void CalculateWriteSize() { size_ = StreamBuffer().size(); }

    /// The bytes written so far.
    ByteView StreamBuffer() const { return writer_ ? ByteView(writer_->bytes()) : ByteView(); }
    PacketReader& BufferRead() { return *this; }

    /// Forgets the size and the command; the body stays.
    void Clear();

    /// Drops the received body and returns the writer to its pool.
    void Release();

    /// The first power of two from 256 that exceeds `capacity`.
    static std::size_t AlignCapacity(std::size_t capacity);

private:
    PacketWriter& writer();

    std::unique_ptr<PacketWriter> writer_;
    CommandId command_ = kUnsetCommand;
    std::size_t size_ = 0;
};

} // namespace corvane
