/*
 * Sets up a mesh renderer from its fields and hands its mesh to the view for drawing. The mesh
 * brings its authored materials, which a "materials" field then replaces.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/log.h"
#include "engine/render/model.h"
#include "engine/render/view_builder.h"

namespace corvane {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Attached() {
    castsShadows_ = fields()["castShadows"].AsBool(castsShadows_);
    isStatic_ = fields()["static"].AsBool(isStatic_);
    if (const auto model = fields().Has("model") ? Model::Load(fields()["model"].AsString()) : nullptr) {
        mesh_ = model->FindMesh(fields()["mesh"].AsString());
        if (mesh_) {
            SetMaterials(mesh_->materials);
        } else {
            Log::Warning("model {} has no mesh \"{}\"", fields()["model"].ToJson(), fields()["mesh"].AsString());
        }
    }
    // Must follow the model, whose materials would otherwise overwrite these. The list replaces
    // them as a whole, even when it is empty.
    if (fields().Has("materials")) {
        Materials given;
        for (const Data& field : fields()["materials"].items())
            given.push_back(Material::FromField(field));
        SetMaterials(given);
    }
}

const Material* MeshRenderer::MaterialOfPart(std::size_t part) const {
    // With two materials, part 3 gets the one at index 1. The result can be null.
    return materials().empty() ? nullptr : materials()[std::min(part, materials().size() - 1)].get();
}

Aabb MeshRenderer::bounds() const {
    return mesh_ ? mesh_->bounds.Transformed(object().worldMatrix()) : Aabb{};
}

void MeshRenderer::Draw(ViewBuilder& view) {
    // Static meshes are left out here because they are drawn merged; a skinned mesh marked static
    // is still drawn here, since asStatic gives null for it.
    if (mesh_ && !asStatic())
        view.AddMesh(*this, {&object().worldMatrix(), 1}, bounds());
}

} // namespace corvane
