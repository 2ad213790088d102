/*
 * Reads and writes files in one piece. `Write` fills a temporary file, forces it to disk and only
 * then renames it over the target, removing it if a step fails. `StaysInside` judges a path by its
 * text alone, without looking at the disk.
 */
#include "engine/core/files.h"

#include "engine/core/strings.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace corvane::Files {
namespace {

namespace fs = std::filesystem;
using FileHandle = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

FileHandle Open(const std::string& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), &std::fclose};
}

bool WriteThrough(const std::string& path, std::string_view bytes) {
    const FileHandle file = Open(path, "wb");
    // Flushing hands the C library's buffer to the system and `fsync` sends it on to the disk,
    // which must happen before the rename. Empty content skips `fwrite`, which returns 0 for it.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

std::optional<std::string> Read(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    const FileHandle file = Open(path, "rb");
    // Checked before the buffer is made, because a failed `file_size` returns the largest possible
    // number.
    if (error || !file)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, size, file.get()) != size)
        return std::nullopt;
    return bytes;
}

bool Write(const std::string& path, std::string_view bytes) {
    CreateFolder(fs::path{path}.parent_path());
    // In the target's own folder, since a rename cannot cross file systems.
    const std::string temporary = path + ".new";
    if (WriteThrough(temporary, bytes) && Rename(temporary, path))
        return true;
    std::remove(temporary.c_str());
    return false;
}

bool Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool StaysInside(std::string_view relativePath) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the zero byte in the set; a plain literal would end at it.
    if (relativePath.find_first_of("\\:\0"sv) != std::string_view::npos)
        return false;
    return std::ranges::none_of(Split(relativePath, '/'), [](const std::string& segment) {
        return segment.empty() || segment == "." || segment == "..";
    });
}

} // namespace corvane::Files
