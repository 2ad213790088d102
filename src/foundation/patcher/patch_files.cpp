/*
 * Reads the two lists of a patch folder into maps keyed by bundle name, and derives the hashes and
 * shortened names by which bundles are compared and found. A manifest is taken whole or refused,
 * while the size list keeps each line that it can read. The functions share no state.
 */
#include "foundation/patcher/patch_files.h"

#include "engine/core/data.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "network/wire/ciphers.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvane {

std::optional<BundleManifest> ParseBundleManifest(std::string_view text) {
    const std::optional<Data> json = Data::Parse(text);
    if (!json || !(*json)["bundles"].isList())
        return std::nullopt;
    BundleManifest manifest;
    for (const Data& entry : (*json)["bundles"].items()) {
        // Lower case matches what BundleHash gives, so that equal digests compare equal as text.
        AssetbundleInfo info{entry["name"].AsString(), ToLower(entry["hash"].AsString())};
        for (const Data& name : entry["dependencies"].items())
            info.dependency.push_back(name.AsString());
        if (!Files::StaysInside(info.bundle) || !std::ranges::all_of(info.dependency, Files::StaysInside))
            return std::nullopt;
        // Of several entries with one name, the first counts.
        if (!manifest.contains(info.bundle))
            manifest.Set(info.bundle, info);
    }
    return manifest;
}

OrderedMap<std::string, FileSizeInfo> ParseBundleSizes(std::string_view text) {
    OrderedMap<std::string, FileSizeInfo> sizes;
    for (const std::string& line : Split(text, '\n')) {
        const std::size_t colon = line.find(':');
        const std::string path = Replace(line.substr(0, colon), "\\", "/");
        const auto size = colon == std::string::npos ? std::nullopt : ParseLong(line.substr(colon + 1));
        if (size && *size >= 0 && !sizes.contains(path))
            sizes.Set(path, FileSizeInfo{path, *size});
    }
    return sizes;
}

std::string BundleHash(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Md5(BytesOf(bytes)), ""));
}

std::string WithoutExtension(std::string_view path) {
    // Cuts at the first dot after the last slash: "a.b/c.d.e" becomes "a.b/c". Without a slash,
    // npos + 1 wraps to 0 and the search covers the whole path.
    return std::string{path.substr(0, path.find('.', path.rfind('/') + 1))};
}

std::string BundleKey(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string{name} : Replace(name, name.substr(dot), "");
}

} // namespace corvane
