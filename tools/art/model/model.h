#pragma once

#include "art/core/fields.h"
#include "art/geometry/mesh.h"

namespace corvane::art {

inline constexpr int kNoNode = -1;

struct Material {
    std::string name;
    Fields fields; ///< As docs/content/models.md lists them.
    float shine = 0;
    float tileSize = 0; ///< If positive, shapes get projected texture coordinates with tiles of this size.
};

/// The triangles of a node that share a material.
struct Surface {
    int material = 0;
    Mesh mesh;
};

struct Node {
    std::string name;
    int parent = kNoNode;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    /// In the node's own space; if `skinned`, in the model's space at rest.
    std::vector<Surface> surfaces;
    bool skinned = false;
    Fields extras;
    std::vector<Fields> components;

    Mesh& surface(int material);
    Mat4 matrix() const { return Compose(position, rotation, scale); }
};

/// One node's local transform at evenly spaced times. An empty list leaves that property alone; one key holds it.
struct Track {
    int node = kNoNode;
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    std::vector<Vec3> scales;
};

struct Clip {
    std::string name;
    float seconds = 1;
    std::vector<Track> tracks;
};

/// A tree of nodes in the engine's space; a parent always stands before its children.
struct Model {
    std::vector<Node> nodes;
    std::vector<Material> materials;
    std::vector<int> joints; ///< The nodes that skinned vertices follow; the first is the root bone.
    std::vector<Clip> clips;

    int AddNode(std::string name, int parent = kNoNode, Vec3 position = Vec3(0), Quat rotation = kNoRotation);
    /// Gives the existing one if the name is known.
    int AddMaterial(Material material);

    Node& node(int index) { return nodes.at(static_cast<std::size_t>(index)); }
    const Node& node(int index) const { return nodes.at(static_cast<std::size_t>(index)); }
    /// The first node of that name, or kNoNode.
    int find(std::string_view name) const;
    Mat4 worldMatrix(int index) const;
    /// Every node's triangles in the model's space, one surface for each material that is used.
    std::vector<Surface> flattened() const;
};

/// The bytes of a binary glTF file.
std::string ToGlb(const Model& model);

} // namespace corvane::art
