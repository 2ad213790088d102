/*
 * Buffers stream bytes in a ring: Enqueue writes behind the unread bytes and grows the storage
 * when needed, DequeueInfo shows the first unbroken piece, and DequeueComplete then releases it.
 */
#include "network/wire/byte_queue.h"

#include <algorithm>

namespace corvane {

void ByteQueue::Enqueue(ByteView bytes) {
    if (bytes.empty())
        return;
    if (size_ + bytes.size() > capacity())
        SetCapacity(std::max(2 * capacity(), size_ + bytes.size()));

    // With capacity 8, read position 6 and 1 byte held, writing starts at 7, so the first of 3 new
    // bytes goes there and the other two go to 0 and 1.
    const std::size_t writePosition = (readPosition_ + size_) % capacity();
    const std::size_t beforeEnd = std::min(bytes.size(), capacity() - writePosition);
    std::ranges::copy(bytes.first(beforeEnd), data_.data() + writePosition);
    std::ranges::copy(bytes.subspan(beforeEnd), data_.data());
    size_ += bytes.size();
}

ByteView ByteQueue::DequeueInfo() const {
    return ByteView(data_).subspan(readPosition_, std::min(size_, capacity() - readPosition_));
}

void ByteQueue::DequeueComplete(std::size_t count) {
    count = std::min(count, size_);
    if (count == 0)
        return;
    // The early return for zero also keeps an empty queue of capacity 0 from reaching this modulo.
    readPosition_ = (readPosition_ + count) % capacity();
    size_ -= count;
}

void ByteQueue::SwitchBuffer() {
    if (DequeueInfo().size() < size_)
        SetCapacity(capacity());
}

void ByteQueue::SetCapacity(std::size_t capacity) {
    if (capacity == 0 || capacity < size_)
        return;
    // Rotating must precede the resize: wrapped bytes join up only at the old end.
    std::rotate(data_.data(), data_.data() + readPosition_, data_.data() + data_.size());
    data_.resize(capacity);
    readPosition_ = 0;
}

} // namespace corvane
