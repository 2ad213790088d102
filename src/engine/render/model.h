#pragma once

#include "engine/render/mesh.h"

#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <span>
#include <string_view>

namespace corvane {

/// One node of a model file, which becomes one object.
struct ModelNode {
    std::string name;
    /// Index of the parent, always below the node's own; -1 for the root.
    int parent = -1;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    std::shared_ptr<const Mesh> mesh;
    /// The node's extras as JSON text; empty when it has none.
    std::string extras;
};

/// The keys of one property of one node.
struct ModelChannel {
    enum class Property { Position, Rotation, Scale };

    std::string node;
    Property property = Property::Position;
    /// Holds each key until the next, instead of blending.
    bool stepped = false;
    /// In seconds, never falling, at least one.
    std::vector<float> times;
    /// One a time: (x, y, z, 0), or a quaternion as (x, y, z, w).
    std::vector<glm::vec4> values;
};

/// One animation of a model file.
struct ModelClip {
    std::string name;
    float length = 0;
    std::vector<ModelChannel> channels;
};

/// The contents of a model file, converted to game space.
struct Model {
    /// The root comes first, and the rest in tree order.
    std::vector<ModelNode> nodes;
    /// Empty in a model from Load: the animation's own clips are the only copy kept (see ReadClips).
    std::vector<ModelClip> clips;

    /// The mesh of that name; the first for an empty name.
    std::shared_ptr<const Mesh> FindMesh(std::string_view name) const;
    const ModelClip* FindClip(std::string_view name) const;

    /// The model at a resource path, read once, without its clips. A missing or damaged file is a warning and gives
    /// nothing.
    static std::shared_ptr<const Model> Load(std::string_view path);
    /// The clips of the model at a resource path, read anew at each call, without the nodes and their meshes. A
    /// missing or damaged file is a warning and gives nothing.
    static std::optional<std::vector<ModelClip>> ReadClips(std::string_view path);
    /// The names of the meshes of the model at a resource path, one a node that has a mesh, in the order of `nodes`;
    /// only the file's description is read, not its meshes. Nothing for a missing or damaged file, with a warning.
    static std::optional<std::vector<std::string>> MeshNames(std::string_view path);
};

} // namespace corvane
