#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files by their path on this machine. Failure is a result, never an exception.
namespace corvane::Files {

bool Exists(const std::string& path);
/// With every missing folder above it.
bool CreateFolder(const std::string& path);
std::optional<std::string> Read(const std::string& path);
/// Creates the folder if need be and replaces the file in one step: whenever the program dies, the file holds the old
/// or the new bytes.
[[nodiscard]] bool Write(const std::string& path, std::string_view bytes);
bool Rename(const std::string& from, const std::string& to);

/// Whether a name that comes from outside stays below the folder that it is appended to.
bool StaysInside(std::string_view relativePath);

} // namespace corvane::Files
