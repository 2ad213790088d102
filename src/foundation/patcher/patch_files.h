#pragma once

#include "engine/core/ordered_map.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The two lists of a patch folder; docs/patches.md describes them.
namespace corvane {

/// One bundle of a manifest.
struct AssetbundleInfo {
    std::string bundle;
    /// The MD5 digest of its bytes, in lower-case hex.
    std::string hash;
    std::vector<std::string> dependency;
    /// As the size file gives it; 0 when it names the bundle not.
    float downloadSize = 0;
};

/// One line of the size file.
struct FileSizeInfo {
    std::string bundle;
    std::int64_t size = 0;
};

/// By bundle name, in the manifest's order.
using BundleManifest = OrderedMap<std::string, AssetbundleInfo>;

/// Nothing for a damaged manifest, or one with a name that would lead out of the data folder.
std::optional<BundleManifest> ParseBundleManifest(std::string_view text);
/// By bundle name. Malformed lines are passed over, and a name's first line counts.
OrderedMap<std::string, FileSizeInfo> ParseBundleSizes(std::string_view text);
std::string BundleHash(std::string_view bytes);
/// The path without the extension of its last segment.
std::string WithoutExtension(std::string_view path);
/// The key by which assets find their bundle: the name without its last extension, wherever that occurs in it
/// ("effect/spark.v2.bundle" is "effect/spark.v2").
std::string BundleKey(std::string_view name);

} // namespace corvane
