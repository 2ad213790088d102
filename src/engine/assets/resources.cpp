/*
 * Looks resources up in an ordered list of root folders, where the first folder that has the file
 * wins. Find does the search for both ReadText and ReadData, and the File it gives then reads from
 * the location found. The folder list is one shared static, which AddRoot changes and every later
 * search sees.
 */
#include "engine/assets/resources.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

#include <filesystem>
#include <set>

namespace corvane::Resources {
namespace {

namespace fs = std::filesystem;

// Built on first use, so it is ready even for a caller that runs before main.
std::vector<std::string>& searchedFolders() {
    static std::vector<std::string> folders = [] {
        std::error_code ignored;
        // Drops the program's name and then its folder: /opt/game/bin/tool gives /opt/game. If the
        // link can't be read, home is empty and both folders are relative to the working
        // directory.
        const fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
        return std::vector<std::string>{home / "assets", home / "art"};
    }();
    return folders;
}

} // namespace

std::optional<std::string> File::Read() const {
    std::optional<std::string> bytes = Files::Read(location);
    if (!bytes)
        Log::Warning("cannot read {}", location);
    return bytes;
}

std::optional<Data> File::ReadData() const {
    const std::optional<std::string> text = Read();
    if (!text)
        return std::nullopt;
    std::string error;
    std::optional<Data> data = Data::Parse(*text, &error);
    if (!data)
        Log::Warning("{}: {}", location, error);
    return data;
}

// A path that leads outside the roots is never tried, and is reported like any missing resource.
std::optional<File> Find(std::string_view path, std::string_view extension, Need need) {
    if (Files::StaysInside(path)) {
        for (const std::string& root : roots()) {
            std::string location = fmt::format("{}/{}{}", root, path, extension);
            if (Files::Exists(location))
                return File{std::string{path}, std::move(location)};
        }
    }
    ReportMissing("resource", fmt::format("{}{}", path, extension), need);
    return std::nullopt;
}

std::optional<std::string> ReadText(std::string_view path, std::string_view extension, Need need) {
    const std::optional<File> file = Find(path, extension, need);
    return file ? file->Read() : std::nullopt;
}

std::optional<Data> ReadData(std::string_view path, std::string_view extension, Need need) {
    const std::optional<File> file = Find(path, extension, need);
    return file ? file->ReadData() : std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    if (!Files::StaysInside(folder))
        return {};
    // The set does the sorting, and merges a name that several roots have into one entry.
    std::set<std::string> paths;
    for (const std::string& root : roots()) {
        std::error_code ignored;
        // With the error code, a root that lacks this folder gives an empty loop instead of an
        // exception.
        for (const fs::directory_entry& entry : fs::directory_iterator{fs::path{root} / folder, ignored}) {
            const std::string name = entry.path().filename();
            // The file "step.wav" in "sounds" is listed as "sounds/step", ready to be passed to
            // Find with the same extension.
            if (entry.is_regular_file(ignored) && name.ends_with(extension))
                paths.insert(fmt::format("{}/{}", folder, name.substr(0, name.size() - extension.size())));
        }
    }
    return {paths.begin(), paths.end()};
}

void ReportMissing(std::string_view kind, std::string_view path, Need need) {
    static std::set<std::string> reported;
    if (need == Need::Optional)
        return;
    // The set keeps the whole message, so the same path is reported again only under another kind.
    const auto [line, isNew] = reported.insert(fmt::format("missing {} \"{}\"", kind, path));
    if (isNew)
        Log::WriteWarning(*line);
}

const std::vector<std::string>& roots() {
    return searchedFolders();
}

// Its files hide those with the same path in later folders. Sounds and state machines that are
// already loaded stay as they are.
void AddRoot(std::string folder) {
    searchedFolders().insert(searchedFolders().begin(), std::move(folder));
}

} // namespace corvane::Resources
