#pragma once

#include <cstddef>

namespace corvane {

/// What the allocator has handed out and not had back, in bytes; the sanitizer's own figure under it.
std::size_t HeapInUse();

} // namespace corvane
