#pragma once

#include "network/wire/link_traffic.h"
#include "network/wire/wire_types.h"

#include <functional>
#include <memory>

namespace corvane {

/// An open socket and the thread that receives on it. Destroying it stops that thread first.
class Link {
public:
    /// Both are called on the receive thread.
    struct Receiver {
        std::size_t bufferSize = 0;
        std::function<bool(ByteView)> take; ///< False gives the link up, as silently as if the peer had closed it.
        std::function<void()> fail;
    };

    /// Blocks until connected; nothing when the host is unknown, refuses or does not answer in time.
    static std::unique_ptr<Link> OpenStream(const std::string& host, std::uint16_t port, Receiver receiver);

    /// Receives from this peer alone; nothing unless the address is numeric.
    static std::unique_ptr<Link> OpenDatagrams(const std::string& address, std::uint16_t port, Receiver receiver);

    virtual ~Link() = default;

    /// Sends all the bytes, or fails.
    virtual bool Send(ByteView bytes) = 0;

    /// Ends the receiving and closes the socket.
    virtual void Close() = 0;

    virtual bool isOpen() const = 0;
    virtual LinkTraffic traffic() const = 0;
};

/// The first IPv4 address of this device's host name; empty when it has none.
std::string HostAddress();

} // namespace corvane
