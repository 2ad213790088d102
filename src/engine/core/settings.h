#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// How this run is set up: the defaults of the resource "settings", and what `--set key=value` overrides.
/// Asking for a key that the resource lacks ends the program.
namespace corvane::Settings {

/// Takes "key=value". On failure it gives one line for the user, which never repeats the value: that may be a secret.
[[nodiscard]] std::optional<std::string> Override(std::string_view assignment);
/// Applies each assignment of a command line; a bad one is printed and ends the program with status 2.
void OverrideOrExit(std::span<const std::string> assignments);

std::string String(std::string_view key);
int Int(std::string_view key);
bool Bool(std::string_view key);

} // namespace corvane::Settings
