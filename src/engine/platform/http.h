#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace corvane {

/// One HTTP GET, which runs while the game goes on and is cancelled when this object goes:
///
///     const HttpRequest request{url, kTimeOut};
///     co_await Until([&] { return request.isDone(); });
class HttpRequest {
public:
    enum class Outcome {
        Pending,
        Success,
        /// No whole answer came: no http or https address, no connection, a time-out, a cut-off or oversized body.
        NetworkError,
        /// The server answered with a status of 400 or above.
        HttpError,
    };

    /// The time-out is in seconds of the game's clock; 0 means none.
    explicit HttpRequest(std::string_view url, float timeOut = 0);
    ~HttpRequest();

    Outcome outcome() const;
    bool isDone() const { return outcome() != Outcome::Pending; }
    bool succeeded() const { return outcome() == Outcome::Success; }
    int status() const;
    const std::string& body() const;
    /// What went wrong, for the log.
    const std::string& error() const;
    /// From 0 to 1, as far as the server has told the size.
    float progress() const;

    /// For a host whose clock runs faster than the network: gives each request a moment of real time to finish.
    static void WaitForAnswers();

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

} // namespace corvane
