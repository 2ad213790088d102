#pragma once

#include <string_view>

namespace corvane {
class Object;
}

namespace corvane::view {

/// Binds those meshes of a model that have `namePart` in their name to a figure's skeleton, without the game's rules
/// on slots.
void Wear(Object& figure, std::string_view modelPath, std::string_view namePart = {});

} // namespace corvane::view
