/*
 * Keeps a renderer's first material, making room for one where the list is empty and copying it
 * before a change others would see.
 */
#include "engine/render/renderer.h"

namespace corvane {

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty())
        materials_.emplace_back();
    materials_.front() = std::move(material);
}

Material& Renderer::OwnMaterial() {
    if (!material())
        SetMaterial(std::make_shared<Material>());
    // A reference, so that it does not raise the use count tested next.
    std::shared_ptr<Material>& first = materials_.front();
    if (first.use_count() > 1)
        first = std::make_shared<Material>(*first);
    return *first;
}

} // namespace corvane
