/*
 * Lets one packet be filled and reused: a writer is attached at the first write at the latest and
 * goes back to the pool on Release or destruction. Received bodies live in the PacketReader base.
 */
#include "network/wire/packet.h"

namespace corvane {
namespace {
constexpr std::size_t kMinCapacity = 256;
constexpr int kCapacityClasses = 24;
} // namespace

Packet::~Packet() {
    PacketWriter::ReleaseInstance(std::move(writer_));
}

void Packet::SetBufferForSending(std::size_t capacity) {
    if (writer_)
        writer_->Remediate(AlignCapacity(capacity));
    else
        writer_ = PacketWriter::CreateInstance(AlignCapacity(capacity));
}

void Packet::SetBufferForParsing(ByteView body) {
    size_ = body.size();
    // Assigns the base alone, which copies the body and rewinds the position but leaves the
    // command and the writer.
    BufferRead() = PacketReader(body);
}

void Packet::Clear() {
    size_ = 0;
    command_ = kUnsetCommand;
}

void Packet::Release() {
    BufferRead() = PacketReader();
    PacketWriter::ReleaseInstance(std::move(writer_));
}

std::size_t Packet::AlignCapacity(std::size_t capacity) {
    for (int i = 0; i < kCapacityClasses; ++i) {
        // Strictly greater, so 256 yields 512.
        if (kMinCapacity << i > capacity)
            return kMinCapacity << i;
    }
    return kMinCapacity;
}

PacketWriter& Packet::writer() {
    if (!writer_)
        SetBufferForSending(0);
    return *writer_;
}

} // namespace corvane
