/*
 * Unpacks a zip archive into a folder and registers that folder as a resource root. Open goes
 * through the entries in order and gives up at the first one that is not data, exceeds the size
 * budget or cannot be unpacked. The root is added only after the last entry, so a refused archive
 * adds none, though files already unpacked stay on disk. PathOf and SceneContaining then search
 * the collected resource paths.
 */
#include "foundation/patcher/asset_bundle.h"

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "foundation/patcher/patch_files.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <ranges>

namespace corvane {
namespace {

/// Screen templates are left out on purpose: they can run code. A kind of two parts stands before its last part,
/// so that "Spark.v2.object.json" holds the resource "Spark.v2".
constexpr std::string_view kDataExtensions[] = {".object.json",   ".animator.json", ".clips.json", ".font.json",
                                                ".material.json", ".json",          ".glb",        ".png",
                                                ".jpg",           ".wav",           ".csv",        ".xml"};
constexpr std::string_view kSceneFolder = "scenes/";
// 512 MiB for all entries of one archive together.
constexpr zip_uint64_t kLargestUnpacked = zip_uint64_t{512} << 20;

/// Nothing for a file that is not data.
std::optional<std::string> ResourcePath(std::string_view name) {
    // The first matching ending wins, so the longer kinds must stand before ".json"; otherwise
    // "Spark.object.json" would become "Spark.object".
    const auto kind =
        std::ranges::find_if(kDataExtensions, [name](std::string_view ending) { return name.ends_with(ending); });
    if (!Files::StaysInside(name) || kind == std::end(kDataExtensions))
        return std::nullopt;
    return std::string{name.substr(0, name.size() - kind->size())};
}

bool Unpack(zip_t& archive, const zip_stat_t& entry, const std::string& folder) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file{zip_fopen_index(&archive, entry.index, 0),
                                                                  zip_fclose};
    std::string bytes(entry.size, '\0');
    // A read error gives -1 and a short read gives fewer bytes than the entry's stated size; both
    // fail.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes))
        return false;
    const std::string target = folder + "/" + entry.name;
    // A file left by an earlier opening is kept when its bytes match, which spares the write.
    return Files::Read(target) == bytes || Files::Write(target, bytes);
}

} // namespace

std::optional<AssetBundle> AssetBundle::Open(const std::string& file) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive{zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard};
    if (!archive)
        return std::nullopt;
    // The hash is taken of the path text, so the same archive path leads to the same folder each
    // time.
    const std::string folder = Application::persistentFolder() + "/Unpacked/" + BundleHash(file);
    AssetBundle bundle;
    zip_uint64_t room = kLargestUnpacked;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0)
            return std::nullopt;
        if (std::string_view{entry.name}.ends_with('/'))
            continue;
        const std::optional<std::string> path = ResourcePath(entry.name);
        // The order matters: the size is held against what is left before Unpack allocates that
        // many bytes, and so the subtraction below cannot wrap.
        if (!path || entry.size > room || !Unpack(*archive, entry, folder))
            return std::nullopt;
        room -= entry.size;
        bundle.assets_.push_back(*path);
    }
    if (std::ranges::count(Resources::roots(), folder) == 0)
        Resources::AddRoot(folder);
    return bundle;
}

std::optional<std::string> AssetBundle::PathOf(std::string_view name) const {
    for (const std::string& path : assets_) {
        // Only the last part of each path is compared: "Icon" finds "images/icon", while a name
        // with a folder in it finds nothing.
        if (ToLower(Split(path, '/').back()) == ToLower(name))
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> AssetBundle::SceneContaining(std::string_view name) const {
    const std::string part = ToLower(name);
    for (const std::string& path : std::views::reverse(assets_)) {
        const std::string lower = ToLower(path);
        if (lower.starts_with(kSceneFolder) && Contains(lower, part))
            return path;
    }
    return std::nullopt;
}

} // namespace corvane
