#pragma once

#include <string>

namespace corvane {

/// A loopback address that no other process's tests use, nor the three after it. The servers' ports are fixed, so
/// this is what lets tests run side by side.
std::string PrivateLoopbackAddress();

} // namespace corvane
