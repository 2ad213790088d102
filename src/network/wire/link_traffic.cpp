/*
 * Numbers sockets from one atomic counter that starts at 1, so 0 stays free.
 */
#include "network/wire/link_traffic.h"

#include <atomic>

namespace corvane {

std::uint64_t LinkTraffic::NextSerial() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

} // namespace corvane
