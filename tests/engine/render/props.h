#pragma once

#include "engine/core/template.h"
#include "engine/render/mesh_renderer.h"

namespace corvane::props {

/// An object from a description, as an ".object.json" file would give it.
inline Object& Make(std::string_view json, Object* parent = nullptr) {
    Object& object = Object::Create("Prop", parent);
    BuildFromDescription(object, std::make_shared<const Data>(Data::Parse(json).value()));
    return object;
}

/// An object with one component of that description.
template <class T>
T& MakeComponent(std::string_view json, Object* parent = nullptr) {
    return *Make(R"({"components": [)" + std::string{json} + "]}", parent).GetComponent<T>();
}

inline std::shared_ptr<Material> Flat(Color color, Shading shading = Shading::Unlit) {
    return std::make_shared<Material>(Material{.color = color, .shading = shading});
}

/// Two units wide in the xy plane, seen from -z.
inline std::shared_ptr<Mesh> SquareMesh() {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}}) {
        mesh->vertices.push_back(
            {.position = {corner, 0}, .normal = -kForward, .uv = corner * Vec2{0.5f, -0.5f} + 0.5f});
        mesh->bounds.Add(Vec3{corner, 0});
    }
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->parts = {{0, 6}};
    return mesh;
}

inline MeshRenderer& Square(Vec3 position, std::shared_ptr<Material> material = Flat(kWhite)) {
    auto& renderer = Object::Create("Square").AddComponent<MeshRenderer>();
    renderer.object().SetPosition(position);
    renderer.SetMesh(SquareMesh());
    renderer.SetMaterial(std::move(material));
    return renderer;
}

} // namespace corvane::props
