#include "foundation/patcher/asset_bundle.h"

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"
#include "foundation/patcher/patch_files.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace corvane {
namespace {

/// Screen templates are left out on purpose: they can run code.
constexpr std::string_view kDataExtensions[] = {".json", ".glb", ".png", ".jpg", ".wav", ".csv", ".xml"};
constexpr zip_uint64_t kLargestUnpacked = zip_uint64_t{512} << 20;

bool IsDataFile(std::string_view name) {
    return Files::StaysInside(name) &&
           std::ranges::any_of(kDataExtensions, [name](std::string_view ending) { return name.ends_with(ending); });
}

bool Unpack(zip_t& archive, const zip_stat_t& entry, const std::string& folder) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file{zip_fopen_index(&archive, entry.index, 0),
                                                                  zip_fclose};
    std::string bytes(entry.size, '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes))
        return false;
    const std::string target = folder + "/" + entry.name;
    return Files::Read(target) == bytes || Files::Write(target, bytes);
}

} // namespace

std::optional<AssetBundle> AssetBundle::Open(const std::string& file) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive{zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard};
    if (!archive)
        return std::nullopt;
    const std::string folder = Application::persistentFolder() + "/Unpacked/" + BundleHash(file);
    AssetBundle bundle;
    zip_uint64_t room = kLargestUnpacked;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0)
            return std::nullopt;
        if (std::string_view{entry.name}.ends_with('/'))
            continue;
        if (!IsDataFile(entry.name) || entry.size > room || !Unpack(*archive, entry, folder))
            return std::nullopt;
        room -= entry.size;
        bundle.assets_.push_back(WithoutExtension(entry.name));
    }
    if (std::ranges::count(Resources::roots(), folder) == 0)
        Resources::AddRoot(folder);
    return bundle;
}

std::optional<std::string> AssetBundle::PathOf(std::string_view name) const {
    for (const std::string& path : assets_) {
        if (ToLower(Split(path, '/').back()) == ToLower(name))
            return path;
    }
    return std::nullopt;
}

} // namespace corvane
