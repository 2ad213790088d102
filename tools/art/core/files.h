#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::art {

std::optional<std::string> ReadFile(const std::string& path);
/// Makes the folders too, and replaces the file in one step, so that a running game never reads half of it.
void WriteFile(const std::string& path, std::string_view bytes);

} // namespace corvane::art
