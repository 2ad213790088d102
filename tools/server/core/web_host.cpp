/*
 * Runs a small HTTP server whose pages live in a map in memory. Open parses the address, binds the
 * port on the calling thread and only then starts a listening thread, so a port conflict is known
 * before it returns. Requests are answered on worker threads by a pre-routing handler that looks
 * at the path alone. The map is shared between those workers and the publishing side, so both take
 * the same lock; the parsed address never changes and is read without it.
 */
#include "server/core/web_host.h"

#include "engine/core/strings.h"
#include "server/core/sockets.h"

#include <fmt/format.h>
#include <httplib.h>

namespace corvane::server {
namespace {

constexpr std::string_view kScheme = "http://";
constexpr int kDefaultPort = 80;
constexpr int kNotFound = 404;
constexpr int kUnavailable = 503;
constexpr std::size_t kWorkerThreads = 2;

struct Url {
    Endpoint host;
    std::string path;
};

std::optional<Url> ParseLoopbackUrl(std::string_view text) {
    if (!text.starts_with(kScheme))
        return std::nullopt;
    text.remove_prefix(kScheme.size());
    // Cut before the search for a slash, so that a slash inside a query cannot be taken for the
    // start of the path.
    text = text.substr(0, text.find_first_of("?#"));
    const std::size_t slash = std::min(text.find('/'), text.size());
    const std::vector<std::string> authority = Split(text.substr(0, slash), ':');
    const std::optional<std::string> address = LoopbackAddress(authority.front());
    // An unreadable port turns into 0, which the range check below refuses along with values such
    // as 70000.
    const int port = authority.size() == 1 ? kDefaultPort : ParseInt(authority.back()).value_or(0);
    if (!address || port <= 0 || port > std::numeric_limits<std::uint16_t>::max())
        return std::nullopt;
    return Url{{*address, static_cast<std::uint16_t>(port)},
               slash < text.size() ? std::string(text.substr(slash)) : "/"};
}

class HttpHost final : public WebHost {
public:
    explicit HttpHost(Url managerUrl) : managerUrl_(std::move(managerUrl)) {
        // httplib takes ownership of the pool and deletes it when listening ends.
        http_.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
        // An idle connection would occupy a worker and delay stopping.
        http_.set_keep_alive_max_count(1);
        http_.set_keep_alive_timeout(1);
        http_.set_payload_max_length(0);
        // The library's default would let a second server share the port unnoticed.
        http_.set_socket_options([](socket_t socket) {
            const int yes = 1;
            // Still lets a restarted host bind while old connections on the port linger in
            // TIME_WAIT.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        http_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            Answer(request.path, response);
            // Handled ends the processing here, so httplib never looks for routes of its own.
            return httplib::Server::HandlerResponse::Handled;
        });
    }

    ~HttpHost() override {
        // Without a successful Listen there is no thread to stop, and waiting for the server to
        // run would never end.
        if (!thread_.joinable())
            return;
        // A stop before the thread has begun to listen would be lost.
        while (!http_.is_running() && !hasStopped_)
            std::this_thread::yield();
        http_.stop();
        // The thread and its workers use the members of this object, so they must be finished
        // before those are destroyed.
        thread_.join();
    }

    bool Listen() {
        if (!http_.bind_to_port(managerUrl_.host.address, managerUrl_.host.port))
            return false;
        thread_ = std::thread([this] {
            http_.listen_after_bind();
            hasStopped_ = true;
        });
        return true;
    }

    // Replaces content and type but keeps the request count and any failures still due.
    void Publish(const std::string& path, std::string content, std::string type) override {
        const std::lock_guard guard(lock_);
        pages_[path].content = std::move(content);
        pages_[path].type = std::move(type);
    }

    // Sets the number instead of adding to it. A path that was never published gets an entry
    // without content, which answers 404 once the failures are used up.
    void FailNext(const std::string& path, int count) override {
        const std::lock_guard guard(lock_);
        pages_[path].failuresLeft = count;
    }

    // Counts failed answers too, but requests made before the path had an entry are not included.
    int requestCount(const std::string& path) const override {
        const std::lock_guard guard(lock_);
        const auto page = pages_.find(path);
        return page == pages_.end() ? 0 : page->second.requests;
    }

    std::string url(const std::string& path) const override {
        return fmt::format("{}{}:{}{}", kScheme, managerUrl_.host.address, managerUrl_.host.port, path);
    }

    const std::string& managerPath() const override { return managerUrl_.path; }

private:
    struct Page {
        std::optional<std::string> content;
        std::string type;
        int failuresLeft = 0;
        int requests = 0;
    };

    void Answer(const std::string& path, httplib::Response& response) {
        const std::lock_guard guard(lock_);
        const auto found = pages_.find(path);
        if (found == pages_.end()) {
            response.status = kNotFound;
            return;
        }
        Page& page = found->second;
        ++page.requests;
        // Failures go before content: after FailNext with 2 on a published page, two requests get
        // 503, the third gets the page, and all three are counted.
        if (page.failuresLeft > 0) {
            --page.failuresLeft;
            response.status = kUnavailable;
        } else if (page.content) {
            response.set_content(*page.content, page.type);
        } else {
            response.status = kNotFound;
        }
    }

    Url managerUrl_;
    mutable std::mutex lock_;
    std::map<std::string, Page> pages_;
    httplib::Server http_;
    std::atomic<bool> hasStopped_ = false;
    std::thread thread_;
};

} // namespace

std::unique_ptr<WebHost> WebHost::Open(const std::string& managerUrl, std::string& error) {
    const std::optional<Url> url = ParseLoopbackUrl(managerUrl);
    if (!url) {
        error = "manager_url must be an http address on loopback, such as http://127.0.0.1:27980/manager.txt";
        return nullptr;
    }
    auto host = std::make_unique<HttpHost>(*url);
    // On failure the host is destroyed on return, which is harmless because its thread was never
    // started.
    if (host->Listen())
        return host;
    error = fmt::format("cannot listen on {}:{}: the port is in use or not ours to take", url->host.address,
                        url->host.port);
    return nullptr;
}

} // namespace corvane::server
