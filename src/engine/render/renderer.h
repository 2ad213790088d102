#pragma once

#include "engine/render/listed.h"
#include "engine/render/material.h"

namespace corvane {

class MeshRenderer;
class ViewBuilder;

/// A component that shows something in the world while it is enabled.
class Renderer : public Listed<Renderer> {
public:
    const Materials& materials() const { return materials_; }
    void SetMaterials(const Materials& materials) { materials_ = materials; }
    /// The first material; it is shared with other renderers.
    std::shared_ptr<Material> material() const { return materials_.empty() ? nullptr : materials_.front(); }
    /// Replaces the first material.
    void SetMaterial(std::shared_ptr<Material> material);
    /// The first material, copied first if others use it, so that a change shows on this renderer alone.
    Material& OwnMaterial();

    /// Adds what it shows to a view.
    virtual void Draw(ViewBuilder& view) = 0;
    /// Itself, if it is a mesh that is drawn merged with the scenery.
    virtual const MeshRenderer* asStatic() const { return nullptr; }

private:
    Materials materials_;
};

} // namespace corvane
