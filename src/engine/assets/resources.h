#pragma once

#include "engine/core/data.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

/// Whether a missing resource is a mistake, which is logged once.
enum class Need { Required, Optional };

/// What is shipped with the game, by path without extension. It lies in two folders beside the programs' folder:
/// "assets", written by hand, and "art", which the art tool makes. No path leads out of them.
namespace Resources {

/// A resource that was found.
struct File {
    /// As it was asked for.
    std::string path;
    /// Where it lies on this machine.
    std::string location;

    std::optional<std::string> Read() const;
    /// A file that is not JSON is a warning and gives nothing.
    std::optional<Data> ReadData() const;
};

std::optional<File> Find(std::string_view path, std::string_view extension, Need need = Need::Required);
std::optional<std::string> ReadText(std::string_view path, std::string_view extension, Need need = Need::Required);
std::optional<Data> ReadData(std::string_view path, std::string_view extension, Need need = Need::Required);

/// The paths of the resources with that extension directly in a folder, sorted by their bytes.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// For a loader that has tried several extensions as optional.
void ReportMissing(std::string_view kind, std::string_view path, Need need);

/// The folders that are searched, in order.
const std::vector<std::string>& roots();
/// Puts a folder before the others, as tests do with their fixtures.
void AddRoot(std::string folder);

} // namespace Resources
} // namespace corvane
