#pragma once

#include "network/wire/link_traffic.h"
#include "network/wire/wire_types.h"

namespace corvane::server {

/// Stands between the sockets and the features, so that a host can watch, change and withhold messages.
/// The base lets everything through.
class Tap {
public:
    virtual ~Tap() = default;

    /// False keeps the message from its handlers.
    virtual bool Incoming(const Endpoint& /*client*/, CommandId, const Bytes& /*body*/) { return true; }

    /// False keeps the message from the client.
    virtual bool Outgoing(const Endpoint& /*client*/, CommandId, Bytes& /*body*/) { return true; }
};

} // namespace corvane::server
