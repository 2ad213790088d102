/*
 * Translates layer names to numbers and back through one table, read from the resource on first
 * use and kept from then on. Names without a valid number are skipped.
 */
#include "engine/core/layers.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"

#include <algorithm>
#include <array>

namespace corvane::Layers {
namespace {

bool IsLayer(int number) {
    return number >= 0 && number < kCount;
}

const std::array<std::string, kCount>& names() {
    static const auto table = [] {
        std::array<std::string, kCount> read;
        const Data file = Resources::ReadData("layers", ".json").value_or(Data{});
        for (const auto& [name, number] : file.members()) {
            // The fallback of -1 makes an entry that is not a number fail the check instead of
            // taking layer 0.
            if (IsLayer(number.AsInt(-1)))
                read[number.AsInt()] = name;
        }
        return read;
    }();
    return table;
}

} // namespace

std::optional<int> Find(std::string_view name) {
    const auto found = std::ranges::find(names(), name);
    // Unused layers have empty names, so an empty `name` would otherwise match the first of them.
    if (name.empty() || found == names().end())
        return std::nullopt;
    return static_cast<int>(found - names().begin());
}

int Number(std::string_view name) {
    const std::optional<int> layer = Find(name);
    if (!layer)
        Log::Warning("there is no layer \"{}\"", name);
    return layer.value_or(0);
}

std::string_view Name(int layer) {
    return IsLayer(layer) ? names()[layer] : std::string_view{};
}

LayerMask Mask(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask = 0;
    // An unknown name still adds a bit, that of layer 0.
    for (const std::string_view name : layerNames)
        mask |= LayerBit(Number(name));
    return mask;
}

} // namespace corvane::Layers
