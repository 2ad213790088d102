/*
 * Answers lookups by name in a loaded model and reads .glb files in three ways: whole nodes, clips
 * alone or mesh names alone. Load goes through a cache that lives as long as the program, so its
 * callers share one constant model, while the other two go back to the file at each call.
 */
#include "engine/render/model.h"

#include "engine/render/gltf/model_reader.h"
#include "engine/render/resource_cache.h"

#include <algorithm>

namespace corvane {

std::shared_ptr<const Mesh> Model::FindMesh(std::string_view name) const {
    for (const ModelNode& node : nodes) {
        // An own node name counts as much as the mesh's name, and the first node to match either
        // wins.
        if (node.mesh && (name.empty() || node.mesh->name == name || node.name == name))
            return node.mesh;
    }
    return nullptr;
}

const ModelClip* Model::FindClip(std::string_view name) const {
    // The pointer returned leads into `clips`, so it holds only while that vector is left
    // unchanged.
    const auto found = std::ranges::find(clips, name, &ModelClip::name);
    return found == clips.end() ? nullptr : &*found;
}

std::shared_ptr<const Model> Model::Load(std::string_view path) {
    static ResourceCache<const Model> cache;
    return cache.Get(path, ".glb", [](const Resources::File& file) {
        std::optional<Model> model = gltf::ReadModel(file.Read().value_or(""), file.path, gltf::ModelParts::Nodes);
        return model ? std::make_shared<const Model>(std::move(*model)) : nullptr;
    });
}

std::optional<std::vector<ModelClip>> Model::ReadClips(std::string_view path) {
    const std::optional<Resources::File> file = Resources::Find(path, ".glb");
    std::optional<Model> model =
        file ? gltf::ReadModel(file->Read().value_or(""), file->path, gltf::ModelParts::Clips) : std::nullopt;
    return model ? std::optional(std::move(model->clips)) : std::nullopt;
}

std::optional<std::vector<std::string>> Model::MeshNames(std::string_view path) {
    const std::optional<Resources::File> file = Resources::Find(path, ".glb");
    return file ? gltf::ReadMeshNames(file->Read().value_or(""), file->path) : std::nullopt;
}

} // namespace corvane
