#pragma once

#include "network/wire/link_traffic.h"
#include "network/wire/wire_types.h"

#include <memory>
#include <optional>

// Sockets that never wait, for a host that polls. Where one cannot be opened, `error` says why in a line.

namespace corvane::server {

/// One end of a TCP connection.
class StreamSocket {
public:
    static std::unique_ptr<StreamSocket> Connect(const Endpoint& peer, std::string& error);

    virtual ~StreamSocket() = default;

    /// What has arrived, valid until the next call; nothing once the peer has closed or the link has broken.
    virtual std::optional<ByteView> Receive() = 0;

    /// How many of the bytes the system took; nothing once the link has broken.
    virtual std::optional<std::size_t> Send(ByteView bytes) = 0;

    /// Tells the peer that nothing more will come.
    virtual void FinishSending() = 0;

    virtual const LinkTraffic& traffic() const = 0;
};

/// Takes TCP connections on one address and port.
class Listener {
public:
    static std::unique_ptr<Listener> Open(const Endpoint& local, std::string& error);

    virtual ~Listener() = default;

    /// The next waiting connection, if any.
    virtual std::unique_ptr<StreamSocket> Accept() = 0;
};

/// A bound UDP socket.
class DatagramSocket {
public:
    struct Datagram {
        Endpoint sender;
        ByteView bytes; ///< Valid until the next Receive.
    };

    /// Port 0 leaves the choice to the system.
    static std::unique_ptr<DatagramSocket> Open(const Endpoint& local, std::string& error);

    virtual ~DatagramSocket() = default;

    virtual std::optional<Datagram> Receive() = 0;
    virtual bool Send(const Endpoint& peer, ByteView bytes) = 0;
    virtual Endpoint local() const = 0;
};

/// The address `offset` after a numeric one; nothing unless both are loopback addresses.
std::optional<std::string> LoopbackAddress(const std::string& address, unsigned offset = 0);

} // namespace corvane::server
