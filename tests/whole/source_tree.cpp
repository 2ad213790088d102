/*
 * Reads source files as text for the tests that search them. The top of the tree is worked out
 * once, and the paths taken and returned here are relative to it.
 */
#include "whole/source_tree.h"

#include "engine/assets/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace corvane {
namespace {

namespace fs = std::filesystem;

/// The shipped texts lie in "assets/CSV" of the tree, which the build links to.
fs::path TreeTop() {
    // canonical follows the link out of the build folder. From top/assets/CSV/Language.csv the
    // three steps up then lead to CSV, assets and top.
    static const fs::path top = [] {
        const auto texts = Resources::Find("CSV/Language", ".csv");
        return texts ? fs::canonical(texts->location).parent_path().parent_path().parent_path() : fs::path{};
    }();
    return top;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

std::string ReadSource(const std::string& path) {
    return ReadFile(TreeTop() / path);
}

std::map<std::string, std::string> SourceFiles(const std::string& folder, const std::string& extension) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(TreeTop() / folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files[fs::relative(entry.path(), TreeTop()).string()] = ReadFile(entry.path());
    }
    return files;
}

std::map<std::string, std::string> SourceFiles(const std::string& folder) {
    std::map<std::string, std::string> files = SourceFiles(folder, ".cpp");
    // merge skips keys that are already there, but a .cpp and a .h path never coincide, so no file
    // is lost.
    files.merge(SourceFiles(folder, ".h"));
    return files;
}

} // namespace corvane
