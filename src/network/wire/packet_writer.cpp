/*
 * Builds bodies by appending to one buffer and keeps released writers in a mutex-guarded pool for
 * the whole process. CreateInstance takes the last one released, or makes a new one when none is
 * idle. ReleaseInstance puts a writer back with its old bytes, which Remediate clears before
 * reuse.
 */
#include "network/wire/packet_writer.h"

#include <mutex>

namespace corvane {
namespace {

struct WriterPool {
    std::mutex lock;
    std::vector<std::unique_ptr<PacketWriter>> idle;
};

WriterPool& Pool() {
    // Never destroyed: packets owned by other statics return their writers while the process ends.
    static WriterPool* const pool = new WriterPool;
    return *pool;
}

std::unique_ptr<PacketWriter> TakeIdleWriter() {
    WriterPool& pool = Pool();
    const std::lock_guard guard(pool.lock);
    if (pool.idle.empty())
        return nullptr;
    std::unique_ptr<PacketWriter> writer = std::move(pool.idle.back());
    pool.idle.pop_back();
    return writer;
}

} // namespace

std::unique_ptr<PacketWriter> PacketWriter::CreateInstance(std::size_t capacity) {
    std::unique_ptr<PacketWriter> writer = TakeIdleWriter();
    if (!writer)
        return std::make_unique<PacketWriter>(capacity);
    writer->Remediate(capacity);
    return writer;
}

void PacketWriter::ReleaseInstance(std::unique_ptr<PacketWriter> writer) {
    if (!writer)
        return;
    WriterPool& pool = Pool();
    const std::lock_guard guard(pool.lock);
    pool.idle.push_back(std::move(writer));
}

void PacketWriter::Remediate(std::size_t capacity) {
    // Clearing keeps the storage, and reserve never shrinks it, so a reused writer may hold more
    // than was asked for.
    buffer_.clear();
    buffer_.reserve(capacity);
}

void PacketWriter::Append(ByteView bytes) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void PacketWriter::AppendText(std::string_view text) {
    Append(BytesOf(text));
    // PacketReader finds the end of a text by this zero, so a zero inside the text would end it
    // early there.
    buffer_.push_back(0);
}

} // namespace corvane
