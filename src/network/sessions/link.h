#pragma once

#include "network/wire/link_traffic.h"
#include "network/wire/wire_types.h"

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

/// An open socket and the thread that receives on it. Destroying it stops that thread first.
class Link {
public:
    /// Both are called on the receive thread.
    enum class Failure { Connect, Link };

    struct Receiver {
        std::size_t bufferSize = 0;
        std::function<bool(ByteView)> take; ///< False gives the link up, as if the peer had closed it.
        /// The connect failed, or the peer closed or broke the link; once for each link.
        std::function<void(Failure)> fail;
    };

    /// Returns at once and connects on the link's own thread, looking the name up first when it is one; what is sent
    /// meanwhile goes out once connected. A host that is unknown, refuses or does not answer in time makes `fail`.
    /// Nothing when the host is empty.
    static std::unique_ptr<Link> OpenStream(const std::string& host, std::uint16_t port, Receiver receiver);

    /// Receives from this peer alone; nothing unless the address is numeric.
    static std::unique_ptr<Link> OpenDatagrams(const std::string& address, std::uint16_t port, Receiver receiver);

    virtual ~Link() = default;

    /// Sends all the bytes, or fails.
    virtual bool Send(ByteView bytes) = 0;

    /// Ends the receiving and closes the socket.
    virtual void Close() = 0;

    /// Connected, or still connecting.
    virtual bool isOpen() const = 0;
    virtual bool isConnecting() const { return false; }
    /// Nothing until connected, nor after the link is given up.
    virtual std::optional<LinkTraffic> traffic() const = 0;
};

/// Starts looking up this device's own address on a thread of its own, once; a lookup can take seconds.
void LookUpHostAddress();
/// The first IPv4 address of this device's host name; empty when it has none or the lookup has not ended.
/// Never waits: the first call starts the lookup.
std::string HostAddress();

} // namespace corvane
