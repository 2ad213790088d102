#pragma once

#include <memory>
#include <string>

namespace corvane::server {

/// Serves the manager file and other published pages over HTTP, from memory and on threads of its own.
class WebHost {
public:
    /// Listens where `managerUrl` points, which must be a loopback address. On failure `error` says why.
    static std::unique_ptr<WebHost> Open(const std::string& managerUrl, std::string& error);

    virtual ~WebHost() = default;

    /// Paths begin with a slash.
    virtual void Publish(const std::string& path, std::string content, std::string type = "text/plain") = 0;

    /// Answers the next `count` requests for the path with an error status.
    virtual void FailNext(const std::string& path, int count) = 0;

    virtual int requestCount(const std::string& path) const = 0;
    virtual std::string url(const std::string& path) const = 0;
    virtual const std::string& managerPath() const = 0;
};

} // namespace corvane::server
