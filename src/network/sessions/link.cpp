#include "network/sessions/link.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/host_name.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>

#include <atomic>
#include <mutex>
#include <thread>

namespace corvane {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

constexpr std::chrono::seconds kConnectTimeout{5};

// Sends run on the frame's thread, which a peer that stops reading must not hold for ever.
constexpr std::chrono::seconds kSendTimeout{2};
constexpr std::chrono::milliseconds kSendRetryDelay{1};

template <class Protocol>
Endpoint ToEndpoint(const asio::ip::basic_endpoint<Protocol>& endpoint) {
    return {endpoint.address().to_string(), endpoint.port()};
}

/// What streams and datagram sockets share: the thread, the lock on the socket and the counters.
template <class Protocol>
class ThreadedLink : public Link {
public:
    void Close() final {
        io_.stop();
        if (thread_.joinable())
            thread_.join();
        GiveUp();
        asio::error_code ignored;
        socket_.close(ignored);
    }

    bool isOpen() const final { return open_; }

    LinkTraffic traffic() const final {
        LinkTraffic traffic = identity_;
        traffic.sent = sent_;
        traffic.received = received_;
        return traffic;
    }

protected:
    explicit ThreadedLink(Receiver receiver) : receiver_(std::move(receiver)), buffer_(receiver_.bufferSize) {}

    bool Start(LinkTraffic::Kind kind) {
        asio::error_code error;
        socket_.non_blocking(true, error);
        if (error)
            return false;
        identity_.kind = kind;
        identity_.serial = LinkTraffic::NextSerial();
        identity_.local = ToEndpoint(socket_.local_endpoint(error));
        identity_.remote = ToEndpoint(peer_);
        open_ = true;
        Arm();
        thread_ = std::thread([this] { io_.run(); });
        return true;
    }

    void GiveUp() {
        const std::lock_guard guard(socketLock_);
        open_ = false;
        asio::error_code ignored;
        socket_.shutdown(asio::socket_base::shutdown_both, ignored);
    }

    /// Starts the one outstanding receive.
    virtual void Arm() = 0;

    asio::io_context io_{1};
    std::mutex socketLock_;
    typename Protocol::socket socket_{io_};
    typename Protocol::endpoint peer_;
    Receiver receiver_;
    Bytes buffer_;
    std::uint64_t sent_ = 0;
    std::atomic<std::uint64_t> received_ = 0; ///< Counted once the receiver has them.

private:
    LinkTraffic identity_;
    std::atomic<bool> open_ = false;
    std::thread thread_;
};

class StreamLink final : public ThreadedLink<tcp> {
public:
    explicit StreamLink(Receiver receiver) : ThreadedLink(std::move(receiver)) {}
    ~StreamLink() override { Close(); }

    bool Connect(const std::string& host, std::uint16_t port) {
        asio::error_code error;
        const auto addresses = tcp::resolver(io_).resolve(tcp::v4(), host, std::to_string(port), {}, error);
        if (error || host.empty())
            return false;

        error = asio::error::timed_out;
        asio::async_connect(socket_, addresses, [&](asio::error_code result, const tcp::endpoint& peer) {
            error = result;
            peer_ = peer;
        });
        io_.run_for(kConnectTimeout);
        if (error)
            return false;
        io_.restart();
        socket_.set_option(tcp::no_delay(true), error);
        return Start(LinkTraffic::Kind::Stream);
    }

    bool Send(ByteView bytes) override {
        const auto deadline = std::chrono::steady_clock::now() + kSendTimeout;
        while (!bytes.empty()) {
            asio::error_code error;
            bytes = bytes.subspan(SendSome(bytes, error));
            if (error == asio::error::would_block && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(kSendRetryDelay);
            } else if (error) {
                Close(); // Half a frame may be out, and nothing can follow that.
                return false;
            }
        }
        return true;
    }

private:
    std::size_t SendSome(ByteView bytes, asio::error_code& error) {
        const std::lock_guard guard(socketLock_);
        const std::size_t count = socket_.send(asio::buffer(bytes.data(), bytes.size()), 0, error);
        sent_ += count;
        return count;
    }

    void Arm() override {
        const std::lock_guard guard(socketLock_);
        socket_.async_receive(asio::buffer(buffer_),
                              [this](asio::error_code error, std::size_t count) { Complete(error, count); });
    }

    void Complete(asio::error_code error, std::size_t count) {
        if (error && error != asio::error::eof)
            receiver_.fail();
        if (error || !receiver_.take(ByteView(buffer_).first(count))) {
            GiveUp();
            return;
        }
        received_ += count;
        Arm();
    }
};

class DatagramLink final : public ThreadedLink<udp> {
public:
    explicit DatagramLink(Receiver receiver) : ThreadedLink(std::move(receiver)) {}
    ~DatagramLink() override { Close(); }

    bool Bind(const std::string& peerAddress, std::uint16_t peerPort) {
        asio::error_code error;
        peer_ = {asio::ip::make_address_v4(peerAddress, error), peerPort};
        if (!error)
            socket_.open(udp::v4(), error);
        if (!error)
            socket_.bind({udp::v4(), 0}, error);
        return !error && Start(LinkTraffic::Kind::Datagram);
    }

    bool Send(ByteView bytes) override {
        const std::lock_guard guard(socketLock_);
        asio::error_code error;
        socket_.send_to(asio::buffer(bytes.data(), bytes.size()), peer_, 0, error);
        if (!error)
            ++sent_;
        return !error;
    }

private:
    void Arm() override {
        const std::lock_guard guard(socketLock_);
        socket_.async_receive_from(asio::buffer(buffer_), sender_,
                                   [this](asio::error_code error, std::size_t count) { Complete(error, count); });
    }

    void Complete(asio::error_code error, std::size_t count) {
        if (error) {
            GiveUp();
            return;
        }
        if (sender_ == peer_) {
            receiver_.take(ByteView(buffer_).first(count));
            ++received_;
        }
        Arm();
    }

    udp::endpoint sender_;
};

} // namespace

std::unique_ptr<Link> Link::OpenStream(const std::string& host, std::uint16_t port, Receiver receiver) {
    auto link = std::make_unique<StreamLink>(std::move(receiver));
    return link->Connect(host, port) ? std::move(link) : nullptr;
}

std::unique_ptr<Link> Link::OpenDatagrams(const std::string& address, std::uint16_t port, Receiver receiver) {
    auto link = std::make_unique<DatagramLink>(std::move(receiver));
    return link->Bind(address, port) ? std::move(link) : nullptr;
}

std::string HostAddress() {
    asio::io_context io;
    asio::error_code error;
    const std::string name = asio::ip::host_name(error);
    if (error)
        return {};
    const auto addresses = tcp::resolver(io).resolve(tcp::v4(), name, "", {}, error);
    return addresses.empty() ? std::string() : addresses.begin()->endpoint().address().to_string();
}

} // namespace corvane
