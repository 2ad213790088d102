#pragma once

#include <map>
#include <string>

namespace corvane {

/// The text of a file of the source tree, by its path from the tree's top; empty when there is none.
std::string ReadSource(const std::string& path);

/// Every C++ file below that folder of the source tree, by path from the top, with its text.
std::map<std::string, std::string> SourceFiles(const std::string& folder);

/// Every file with that extension below a folder of the source tree.
std::map<std::string, std::string> SourceFiles(const std::string& folder, const std::string& extension);

} // namespace corvane
