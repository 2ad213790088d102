/*
 * Reads and writes whole files as bytes, without changing line ends.
 */
#include "art/core/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace corvane::art {

std::optional<std::string> ReadFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
    // Made absolute because a bare file name has no parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    const std::string draft = path + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so late write errors show before the rename replaces the old
    // file.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
    std::filesystem::rename(draft, path);
}

} // namespace corvane::art
