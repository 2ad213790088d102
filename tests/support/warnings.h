#pragma once

#include <string>

namespace corvane {

/// Any warning fails a test at its end. A test that provokes some takes them with this, one a line.
std::string TakeWarnings();

} // namespace corvane
