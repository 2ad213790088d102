#pragma once

#include "network/wire/wire_types.h"

namespace corvane {

/// The bytes of a stream that have arrived and are not yet cut into frames, in a ring that doubles when full.
class ByteQueue {
public:
    explicit ByteQueue(std::size_t capacity) : data_(capacity) {}

    void Enqueue(ByteView bytes);

    /// The oldest bytes as far as they lie in one piece; valid until the queue changes.
    ByteView DequeueInfo() const;

    /// Consumes bytes that DequeueInfo gave.
    void DequeueComplete(std::size_t count);

    /// Brings bytes that wrap around the end of the storage into one piece.
    void SwitchBuffer();

    /// Moves the bytes to the start of new storage; does nothing if they would not fit.
    void SetCapacity(std::size_t capacity);

    void Clear() { readPosition_ = size_ = 0; }

    std::size_t dataSize() const { return size_; }
    std::size_t capacity() const { return data_.size(); }

private:
    Bytes data_;
    std::size_t readPosition_ = 0;
    std::size_t size_ = 0;
};

} // namespace corvane
