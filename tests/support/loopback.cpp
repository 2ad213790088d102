#include "support/loopback.h"

#include "server/core/sockets.h"

#include <unistd.h>

namespace corvane {

std::string PrivateLoopbackAddress() {
    // A process id has at most 22 bits, which leaves each four of the 2^24 loopback addresses.
    constexpr unsigned kAddressesPerProcess = 4;
    return server::LoopbackAddress("127.0.0.0", static_cast<unsigned>(getpid()) * kAddressesPerProcess).value();
}

} // namespace corvane
