#include "network/sessions/link.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/host_name.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <atomic>
#include <cctype>
#include <memory>
#include <mutex>
#include <thread>

namespace corvane {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

// A connect that takes longer than this has failed, as far as the player is concerned.
constexpr std::chrono::seconds kConnectTimeout{5};

// Sends run on the frame's thread, which a peer that stops reading must not hold for ever.
constexpr std::chrono::seconds kSendTimeout{2};
constexpr std::chrono::milliseconds kSendRetryDelay{1};

// What may be sent while the connect is under way; the requests of a login step are far less.
constexpr std::size_t kMaxPendingBytes = 64 * 1024;

template <class Protocol>
Endpoint ToEndpoint(const asio::ip::basic_endpoint<Protocol>& endpoint) {
    return {endpoint.address().to_string(), endpoint.port()};
}

/// What streams and datagram sockets share: the thread, the lock on the socket and the counters.
template <class Protocol>
class ThreadedLink : public Link {
public:
    void Close() override {
        io_.stop();
        if (thread_.joinable())
            thread_.join();
        GiveUp();
    }

    bool isOpen() const final { return open_; }

    std::optional<LinkTraffic> traffic() const final {
        const std::lock_guard guard(socketLock_);
        if (!open_ || !isEstablished_)
            return std::nullopt;
        LinkTraffic traffic = identity_;
        traffic.sent = sent_;
        traffic.received = received_;
        return traffic;
    }

protected:
    explicit ThreadedLink(Receiver receiver) : receiver_(std::move(receiver)), buffer_(receiver_.bufferSize) {}

    /// Makes the socket ready and arms the first receive; the caller holds the socket's lock.
    bool Begin(LinkTraffic::Kind kind) {
        asio::error_code error;
        socket_.non_blocking(true, error);
        if (error)
            return false;
        identity_.kind = kind;
        identity_.serial = LinkTraffic::NextSerial();
        identity_.local = ToEndpoint(socket_.local_endpoint(error));
        identity_.remote = ToEndpoint(peer_);
        isEstablished_ = true;
        open_ = true;
        ArmLocked();
        return true;
    }

    void Launch() {
        thread_ = std::thread([this] { io_.run(); });
    }

    /// Ends the socket, from either thread: a peer that floods or breaks the frames is not kept half open.
    void GiveUp() {
        const std::lock_guard guard(socketLock_);
        GiveUpLocked();
    }

    void GiveUpLocked() {
        asio::error_code ignored;
        socket_.shutdown(asio::socket_base::shutdown_both, ignored);
        socket_.close(ignored);
        // Only then, so that whoever sees the link closed finds its socket closed too.
        open_ = false;
    }

    /// Starts the one outstanding receive.
    void Arm() {
        const std::lock_guard guard(socketLock_);
        if (open_)
            ArmLocked();
    }

    virtual void ArmLocked() = 0;

    asio::io_context io_{1};
    mutable std::mutex socketLock_;
    typename Protocol::socket socket_{io_};
    typename Protocol::endpoint peer_;
    Receiver receiver_;
    Bytes buffer_;
    std::uint64_t sent_ = 0;
    std::atomic<std::uint64_t> received_ = 0; ///< Counted once the receiver has them.
    std::atomic<bool> open_ = false;
    bool isEstablished_ = false; ///< Under the socket's lock.

private:
    LinkTraffic identity_;
    std::thread thread_;
};

/// A name lookup on a thread of its own, which nobody waits for: a lookup that hangs must not hold the game when the
/// link is given up.
class Lookup {
public:
    using Done = std::function<void(asio::error_code, std::vector<tcp::endpoint>)>;

    static std::shared_ptr<Lookup> Start(const std::string& host, std::uint16_t port, asio::io_context& io, Done done) {
        auto lookup = std::make_shared<Lookup>();
        lookup->io_ = &io;
        std::thread([lookup, host, port, done = std::move(done)] {
            asio::io_context own;
            asio::error_code error;
            std::vector<tcp::endpoint> endpoints;
            for (const auto& entry : tcp::resolver(own).resolve(tcp::v4(), host, std::to_string(port), {}, error))
                endpoints.push_back(entry.endpoint());
            const std::lock_guard guard(lookup->lock_);
            if (lookup->io_)
                asio::post(*lookup->io_, [done, error, endpoints] { done(error, endpoints); });
        }).detach();
        return lookup;
    }

    /// After this nothing is posted to the io context.
    void Abandon() {
        const std::lock_guard guard(lock_);
        io_ = nullptr;
    }

private:
    std::mutex lock_;
    asio::io_context* io_ = nullptr;
};

/// Letters, digits and hyphens in labels of at most 63, at most 253 in all, and a last label that is not a number.
/// Anything else that a server names is refused without asking the name service about it, or reading it as one of the
/// shorter forms of a numeric address.
bool IsHostName(std::string_view name) {
    constexpr std::size_t kLongestName = 253;
    constexpr std::size_t kLongestLabel = 63;
    if (name.empty() || name.size() > kLongestName)
        return false;
    std::size_t label = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '.') {
            if (label == 0 || name[i - 1] == '-')
                return false;
            label = 0;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || (c == '-' && label > 0)) {
            if (++label > kLongestLabel)
                return false;
        } else {
            return false;
        }
    }
    const std::string_view last = name.substr(name.size() - label);
    return label > 0 && name.back() != '-' &&
           std::ranges::any_of(last, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

class StreamLink final : public ThreadedLink<tcp> {
public:
    explicit StreamLink(Receiver receiver) : ThreadedLink(std::move(receiver)) {}
    ~StreamLink() override { Close(); }

    void Close() override {
        if (lookup_)
            lookup_->Abandon();
        ThreadedLink::Close();
    }

    /// Starts the lookup and the connect on the link's own thread, and returns at once.
    bool Connect(const std::string& host, std::uint16_t port) {
        if (host.empty())
            return false;
        open_ = true;
        timer_.expires_after(kConnectTimeout);
        timer_.async_wait([this](asio::error_code error) {
            if (!error)
                FailConnect();
        });
        asio::error_code error;
        const asio::ip::address_v4 address = asio::ip::make_address_v4(host, error);
        if (!error) {
            ConnectTo({tcp::endpoint(address, port)});
        } else if (!IsHostName(host)) {
            asio::post(io_, [this] { FailConnect(); });
        } else {
            lookup_ =
                Lookup::Start(host, port, io_, [this](asio::error_code failure, std::vector<tcp::endpoint> found) {
                    if (failure || found.empty())
                        FailConnect();
                    else
                        ConnectTo(std::move(found));
                });
        }
        Launch();
        return true;
    }

    bool isConnecting() const override {
        const std::lock_guard guard(socketLock_);
        return open_ && !isEstablished_;
    }

    bool Send(ByteView bytes) override {
        {
            const std::lock_guard guard(socketLock_);
            if (open_ && !isEstablished_) {
                if (pending_.size() + bytes.size() > kMaxPendingBytes)
                    return false;
                pending_.insert(pending_.end(), bytes.begin(), bytes.end());
                return true;
            }
        }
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
    void ConnectTo(std::vector<tcp::endpoint> endpoints) {
        asio::async_connect(socket_, endpoints, [this](asio::error_code error, const tcp::endpoint& peer) {
            if (error) {
                FailConnect();
                return;
            }
            timer_.cancel();
            const std::lock_guard guard(socketLock_);
            if (!open_)
                return;
            peer_ = peer;
            socket_.set_option(tcp::no_delay(true), error);
            // What was sent during the connect goes first; it is small enough for the socket's buffer.
            if (!pending_.empty())
                asio::write(socket_, asio::buffer(pending_), error);
            if (!error)
                sent_ += pending_.size();
            pending_.clear();
            if (error || !Begin(LinkTraffic::Kind::Stream)) {
                receiver_.fail(Failure::Connect);
                GiveUpLocked();
            }
        });
    }

    /// On the link's thread: the connect failed or took too long.
    void FailConnect() {
        {
            const std::lock_guard guard(socketLock_);
            if (!open_ || isEstablished_)
                return;
            receiver_.fail(Failure::Connect);
            GiveUpLocked();
        }
        timer_.cancel();
    }

    std::size_t SendSome(ByteView bytes, asio::error_code& error) {
        const std::lock_guard guard(socketLock_);
        const std::size_t count = socket_.send(asio::buffer(bytes.data(), bytes.size()), 0, error);
        sent_ += count;
        return count;
    }

    void ArmLocked() override {
        socket_.async_receive(asio::buffer(buffer_),
                              [this](asio::error_code error, std::size_t count) { Complete(error, count); });
    }

    void Complete(asio::error_code error, std::size_t count) {
        if (error == asio::error::operation_aborted)
            return;
        // A peer that closes, breaks the link or floods it is noticed at once, after what came before it.
        if (error || !receiver_.take(ByteView(buffer_).first(count))) {
            // Told before the link reads as closed, so that whoever sees it closed also finds the failure.
            if (open_)
                receiver_.fail(Failure::Link);
            GiveUp();
            return;
        }
        received_ += count;
        Arm();
    }

    asio::steady_timer timer_{io_};
    std::shared_ptr<Lookup> lookup_;
    Bytes pending_; ///< Under the socket's lock.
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
        if (error)
            return false;
        {
            const std::lock_guard guard(socketLock_);
            if (!Begin(LinkTraffic::Kind::Datagram))
                return false;
        }
        Launch();
        return true;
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
    void ArmLocked() override {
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

namespace {

/// What the lookup of the device's own address found, shared with the thread that looks.
struct OwnAddress {
    std::mutex lock;
    bool done = false;
    std::string address;
};

std::shared_ptr<OwnAddress>& OwnAddressLookup() {
    static std::shared_ptr<OwnAddress> lookup;
    return lookup;
}

std::string LookUpOwnAddress() {
    asio::io_context io;
    asio::error_code error;
    const std::string name = asio::ip::host_name(error);
    if (error)
        return {};
    const auto addresses = tcp::resolver(io).resolve(tcp::v4(), name, "", {}, error);
    return addresses.empty() ? std::string() : addresses.begin()->endpoint().address().to_string();
}

} // namespace

void LookUpHostAddress() {
    std::shared_ptr<OwnAddress>& lookup = OwnAddressLookup();
    if (lookup)
        return;
    lookup = std::make_shared<OwnAddress>();
    // Detached, so that a lookup that hangs holds neither a frame nor the program's end.
    std::thread([result = lookup] {
        std::string address = LookUpOwnAddress();
        const std::scoped_lock held(result->lock);
        result->address = std::move(address);
        result->done = true;
    }).detach();
}

std::string HostAddress() {
    LookUpHostAddress();
    OwnAddress& lookup = *OwnAddressLookup();
    const std::scoped_lock held(lookup.lock);
    return lookup.done ? lookup.address : std::string();
}

} // namespace corvane
