/*
 * Implements the stream, listener and datagram interfaces on asio's synchronous calls. The static
 * factories run throwing constructors inside TryOpen, which turns a failure into null plus an
 * error line; after that, calls work with error codes instead of exceptions. Accepted and outgoing
 * TCP links share one stream class, which also counts their bytes. Only connecting may wait: the
 * finished sockets are non-blocking, so the owner has to keep polling them.
 */
#include "server/core/sockets.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <fmt/format.h>

namespace corvane::server {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

// Exceeds 65507 bytes, the largest UDP payload over IPv4, so a datagram fits whole. For TCP it
// merely caps one read; the rest waits for the next Receive.
constexpr std::size_t kReceiveSize = 64 * 1024;

// Room for the burst that piles up while the host is busy with something else.
constexpr int kDatagramBacklogBytes = 4 * 1024 * 1024;

/// Every socket needs one, though nothing here is asynchronous.
asio::io_context& Context() {
    // Made at first use and never run. The sockets refer to it, so none may outlive it.
    static asio::io_context context;
    return context;
}

template <class Protocol>
Endpoint FromAsio(const asio::ip::basic_endpoint<Protocol>& endpoint) {
    return {endpoint.address().to_string(), endpoint.port()};
}

// Throws unless the address is numeric IPv4, so even "localhost" fails here. The constructors that
// use it run under TryOpen, which reports that like any refusal by the system.
template <class Protocol>
typename Protocol::endpoint ToAsio(const Endpoint& endpoint) {
    return {asio::ip::make_address_v4(endpoint.address), endpoint.port};
}

/// Makes a socket whose constructor throws when the system refuses.
template <class Socket>
std::unique_ptr<Socket> TryOpen(std::string_view action, const Endpoint& endpoint, std::string& error) {
    try {
        return std::make_unique<Socket>(endpoint);
    } catch (const asio::system_error& failure) {
        error = fmt::format("cannot {} {}:{}: {}", action, endpoint.address, endpoint.port, failure.code().message());
        return nullptr;
    }
}

class AsioStream final : public StreamSocket {
public:
    // Connects while the socket still blocks, so the link is either up or has thrown before the
    // other constructor makes it non-blocking.
    explicit AsioStream(const Endpoint& peer) : AsioStream(Connected(peer)) {}

    explicit AsioStream(tcp::socket socket) : socket_(std::move(socket)) {
        // A peer that has gone already shows at the first Receive.
        asio::error_code ignored;
        socket_.non_blocking(true, ignored);
        socket_.set_option(tcp::no_delay(true), ignored);
        traffic_.serial = LinkTraffic::NextSerial();
        traffic_.local = FromAsio(socket_.local_endpoint(ignored));
        traffic_.remote = FromAsio(socket_.remote_endpoint(ignored));
    }

    std::optional<ByteView> Receive() override {
        asio::error_code error;
        const std::size_t count = socket_.receive(asio::buffer(buffer_), 0, error);
        // With would_block the count is 0 and the caller gets an empty view: no data yet, link
        // alive. An orderly close by the peer arrives as asio's eof error and so yields nothing.
        if (error && error != asio::error::would_block)
            return std::nullopt;
        traffic_.received += count;
        return ByteView(buffer_).first(count);
    }

    // The system may take only a part: if it accepts 600 of 1000 bytes, the caller must offer the
    // other 400 again. A full send buffer gives 0, not a broken link.
    std::optional<std::size_t> Send(ByteView bytes) override {
        asio::error_code error;
        const std::size_t count = socket_.send(asio::buffer(bytes.data(), bytes.size()), 0, error);
        if (error && error != asio::error::would_block)
            return std::nullopt;
        traffic_.sent += count;
        return count;
    }

    // Closes just the sending half, so Receive can still deliver what the peer sends afterwards.
    void FinishSending() override {
        asio::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_send, ignored);
    }

    const LinkTraffic& traffic() const override { return traffic_; }

private:
    static tcp::socket Connected(const Endpoint& peer) {
        tcp::socket socket(Context());
        socket.connect(ToAsio<tcp>(peer));
        return socket;
    }

    tcp::socket socket_;
    Bytes buffer_ = Bytes(kReceiveSize);
    LinkTraffic traffic_;
};

class AsioListener final : public Listener {
public:
    explicit AsioListener(const Endpoint& local) : acceptor_(Context(), ToAsio<tcp>(local)) {
        acceptor_.non_blocking(true);
    }

    std::unique_ptr<StreamSocket> Accept() override {
        asio::error_code error;
        tcp::socket socket = acceptor_.accept(error);
        // An empty queue is reported as would_block, so null stands for that as well as for a
        // failed accept.
        return error ? nullptr : std::make_unique<AsioStream>(std::move(socket));
    }

private:
    tcp::acceptor acceptor_;
};

class AsioDatagrams final : public DatagramSocket {
public:
    explicit AsioDatagrams(const Endpoint& local) : socket_(Context(), ToAsio<udp>(local)) {
        socket_.non_blocking(true);
        socket_.set_option(udp::socket::receive_buffer_size(kDatagramBacklogBytes));
        // Read back after binding, so that a requested port 0 is replaced by the port the system
        // chose.
        local_ = FromAsio(socket_.local_endpoint());
    }

    std::optional<Datagram> Receive() override {
        asio::error_code error;
        udp::endpoint sender;
        const std::size_t count = socket_.receive_from(asio::buffer(buffer_), sender, 0, error);
        // Unlike on a stream, would_block and real errors look the same here. An empty datagram is
        // still returned, with zero bytes.
        if (error)
            return std::nullopt;
        return Datagram{FromAsio(sender), ByteView(buffer_).first(count)};
    }

    bool Send(const Endpoint& peer, ByteView bytes) override {
        asio::error_code error;
        const auto address = asio::ip::make_address_v4(peer.address, error);
        if (!error)
            socket_.send_to(asio::buffer(bytes.data(), bytes.size()), {address, peer.port}, 0, error);
        return !error;
    }

    Endpoint local() const override { return local_; }

private:
    udp::socket socket_;
    Endpoint local_;
    Bytes buffer_ = Bytes(kReceiveSize);
};

} // namespace

std::unique_ptr<StreamSocket> StreamSocket::Connect(const Endpoint& peer, std::string& error) {
    return TryOpen<AsioStream>("connect to", peer, error);
}

std::unique_ptr<Listener> Listener::Open(const Endpoint& local, std::string& error) {
    return TryOpen<AsioListener>("listen on", local, error);
}

std::unique_ptr<DatagramSocket> DatagramSocket::Open(const Endpoint& local, std::string& error) {
    return TryOpen<AsioDatagrams>("listen on UDP", local, error);
}

std::optional<std::string> LoopbackAddress(const std::string& address, unsigned offset) {
    asio::error_code error;
    const auto first =
        address == "localhost" ? asio::ip::address_v4::loopback() : asio::ip::make_address_v4(address, error);
    const asio::ip::address_v4 wanted(first.to_uint() + offset);
    if (error || !first.is_loopback() || !wanted.is_loopback())
        return std::nullopt;
    return wanted.to_string();
}

} // namespace corvane::server
