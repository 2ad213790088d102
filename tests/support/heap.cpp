#include "support/heap.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own figures; its header does not come with every compiler package.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace corvane {

std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 figures = mallinfo2();
    return figures.uordblks + figures.hblkhd;
#endif
}

} // namespace corvane
