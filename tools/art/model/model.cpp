/*
 * Builds up a model's nodes, surfaces and materials, which are referred to by index, and resolves
 * node transforms through their parents.
 */
#include "art/model/model.h"

#include <algorithm>

namespace corvane::art {

// The reference holds until another surface is added to the node, which may move them all.
Mesh& Node::surface(int material) {
    const auto found = std::ranges::find(surfaces, material, &Surface::material);
    return found != surfaces.end() ? found->mesh : surfaces.emplace_back(Surface{material, {}}).mesh;
}

int Model::AddNode(std::string name, int parent, Vec3 position, Quat rotation) {
    Node& added = nodes.emplace_back();
    added.name = std::move(name);
    added.parent = parent;
    added.position = position;
    added.rotation = rotation;
    return static_cast<int>(nodes.size()) - 1;
}

int Model::AddMaterial(Material material) {
    // The first material of a name wins, and a later one with other settings is dropped. If none
    // is found, the index equals the size, which is where the new one lands.
    const auto index = std::ranges::find(materials, material.name, &Material::name) - materials.begin();
    if (index == std::ssize(materials)) {
        materials.push_back(std::move(material));
    }
    return static_cast<int>(index);
}

int Model::find(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    return found == nodes.end() ? kNoNode : static_cast<int>(found - nodes.begin());
}

// Climbs to the root by calling itself, so the parents must not form a loop.
Mat4 Model::worldMatrix(int index) const {
    return index == kNoNode ? Mat4(1) : worldMatrix(node(index).parent) * node(index).matrix();
}

std::vector<Surface> Model::flattened() const {
    Node whole;
    for (int index = 0; index < std::ssize(nodes); ++index) {
        // The vertices of skinned nodes are taken as already placed in the model.
        const Mat4 matrix = node(index).skinned ? Mat4(1) : worldMatrix(index);
        for (Surface surface : node(index).surfaces) {
            whole.surface(surface.material).Append(surface.mesh.Transform(matrix));
        }
    }
    // A member is not moved out by itself; without this the meshes would be copied.
    return std::move(whole.surfaces);
}

} // namespace corvane::art
