#pragma once

#include <chrono>

namespace corvane::server {

/// The servers' only source of time, so that a test decides how fast it passes.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment; never runs backwards.
    virtual double now() const = 0;
    virtual std::chrono::sys_seconds utcNow() const = 0;
};

/// Real time.
class SystemClock final : public Clock {
public:
    double now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

    std::chrono::sys_seconds utcNow() const override {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace corvane::server
