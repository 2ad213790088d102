/*
 * Declares the reader that builds engine meshes from a glTF file for ReadNodes, which keeps one
 * reader for its whole walk, so that nodes with the same mesh and skin get the same Mesh.
 */
#pragma once

#include "engine/render/gltf/gltf_file.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <map>

namespace corvane::gltf {

/// Reads a file's meshes with their materials, each once.
class MeshReader {
public:
    MeshReader(const File& file, std::string_view modelName);

    std::shared_ptr<const Mesh> MeshOf(const tinygltf::Node& node);

private:
    void AppendPrimitive(const tinygltf::Primitive& primitive, Mesh& mesh) const;
    void AppendInfluences(const tinygltf::Primitive& primitive, const tinygltf::Skin& skin, Mesh& mesh,
                          std::map<int, std::uint8_t>& slots, std::size_t firstVertex) const;
    void DescribeJoints(const tinygltf::Skin& skin, const std::map<int, std::uint8_t>& slots, Mesh& mesh) const;

    // Held by reference, so the File must outlive the reader; ReadNodes gets it from its caller.
    const File& file_;
    Materials materials_;
    std::shared_ptr<Material> plainMaterial_ = std::make_shared<Material>();
    /// By mesh and skin.
    std::map<std::pair<int, int>, std::shared_ptr<const Mesh>> meshes_;
};

} // namespace corvane::gltf
