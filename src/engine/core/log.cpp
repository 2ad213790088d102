/*
 * Prints lines to standard error and keeps the first 200 warnings until they are taken. A mutex
 * guards that list, while the verbose flag is atomic and is read without it.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace corvane::Log {
namespace {

// A warning that repeats every frame must not eat the memory.
constexpr std::size_t kMostKeptWarnings = 200;

// `constinit` has these ready before any dynamic initialisation, so static initialisers in other
// sources can already log.
constinit std::mutex mutex;
constinit std::vector<std::string> keptWarnings;
constinit std::atomic<bool> isVerbose = false;

void Print(const char* level, std::string_view line) {
    // The length is passed along because a `string_view` need not end in a zero byte.
    std::fprintf(stderr, "%s: %.*s\n", level, static_cast<int>(line.size()), line.data());
}

} // namespace

void WriteInfo(std::string_view line) {
    if (isVerbose)
        Print("info", line);
}

void WriteWarning(std::string_view line) {
    const std::lock_guard lock{mutex};
    Print("warning", line);
    if (keptWarnings.size() < kMostKeptWarnings)
        keptWarnings.emplace_back(line);
}

void Fatal(std::string_view line) {
    Print("fatal", line);
    std::abort();
}

void SetVerbose(bool verbose) {
    isVerbose = verbose;
}

std::vector<std::string> warnings() {
    const std::lock_guard lock{mutex};
    return keptWarnings;
}

std::vector<std::string> TakeWarnings() {
    const std::lock_guard lock{mutex};
    // Taking and emptying under one lock loses no warning in between.
    return std::exchange(keptWarnings, {});
}

} // namespace corvane::Log
