#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace corvane {

/// A numeric IPv4 address and a port.
struct Endpoint {
    std::string address;
    std::uint16_t port = 0;

    auto operator<=>(const Endpoint&) const = default;
};

/// What has passed through one open socket: bytes on a stream, messages on a datagram socket.
struct LinkTraffic {
    enum class Kind { Stream, Datagram };

    Kind kind = Kind::Stream;
    std::uint64_t serial = 0; ///< Tells this socket from an earlier one that had the same port.
    Endpoint local;
    Endpoint remote;
    std::uint64_t sent = 0;
    std::uint64_t received = 0;

    static std::uint64_t NextSerial();
};

} // namespace corvane
