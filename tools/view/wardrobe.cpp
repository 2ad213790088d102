/*
 * Gives a figure extra skinned meshes from a model: each matching node becomes a new child object
 * whose renderer is bound to the bones of that figure. Existing meshes stay, and a model that does
 * not load adds nothing.
 */
#include "view/wardrobe.h"

#include "engine/core/strings.h"
#include "engine/render/model.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace corvane::view {

void Wear(Object& figure, std::string_view modelPath, std::string_view namePart) {
    const std::shared_ptr<const Model> model = Model::Load(modelPath);
    if (!model)
        return;
    for (const ModelNode& node : model->nodes) {
        if (!node.mesh || !Contains(node.name, namePart))
            continue;
        auto& renderer = Object::Create(node.name, &figure).AddComponent<SkinnedMeshRenderer>();
        renderer.SetMesh(node.mesh);
        renderer.SetMaterials(node.mesh->materials);
        renderer.BindBones(figure);
    }
}

} // namespace corvane::view
