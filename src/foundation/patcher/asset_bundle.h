#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvane {

/// A stored zip archive of resources, which are found before the shipped ones once it is open.
class AssetBundle {
public:
    /// Nothing for a missing or damaged archive, or one that holds anything but data.
    static std::optional<AssetBundle> Open(const std::string& file);

    /// The resource paths of what it holds.
    const std::vector<std::string>& assets() const { return assets_; }
    /// The path of the asset of that name, in any letter case.
    std::optional<std::string> PathOf(std::string_view name) const;
    /// The last scene whose path holds the name, in any letter case.
    std::optional<std::string> SceneContaining(std::string_view name) const;

private:
    std::vector<std::string> assets_;
};

} // namespace corvane
