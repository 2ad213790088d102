#pragma once

#include "engine/render/model.h"

#include <optional>

namespace corvane::gltf {

/// What of a file ReadModel converts.
enum class ModelParts { All, Nodes, Clips };

/// Reads a binary glTF file. A damaged one gives nothing, and a warning that begins with `path`.
std::optional<Model> ReadModel(std::string_view bytes, std::string_view path, ModelParts parts = ModelParts::All);

/// The names of the meshes that ReadModel would give, in the order of its nodes, without converting the meshes or
/// their pictures. A damaged file gives nothing, and a warning that begins with `path`.
std::optional<std::vector<std::string>> ReadMeshNames(std::string_view bytes, std::string_view path);

} // namespace corvane::gltf
