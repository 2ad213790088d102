#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace corvane {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

/// The names of the layers that cameras and physics sort objects by, from the resource "layers".
namespace Layers {

inline constexpr int kCount = 32;

std::optional<int> Find(std::string_view name);
/// An unknown name is a warning and layer 0.
int Number(std::string_view name);
std::string_view Name(int layer);
LayerMask Mask(std::initializer_list<std::string_view> names);

} // namespace Layers
} // namespace corvane
