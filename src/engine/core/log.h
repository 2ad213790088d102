#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// The program's log on standard error. Any thread may write to it.
namespace Log {

void WriteInfo(std::string_view line);
void WriteWarning(std::string_view line);

/// Something worth knowing that is nobody's mistake, such as a lost connection. Shown only in a verbose log.
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteInfo(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// A mistake in our own code or content. A test that meets one fails.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteWarning(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Ends the program over a mistake that it cannot run on from.
[[noreturn]] void Fatal(std::string_view line);

void SetVerbose(bool verbose);
std::vector<std::string> warnings();
/// Hands over the warnings so far and forgets them.
std::vector<std::string> TakeWarnings();

} // namespace Log
} // namespace corvane
