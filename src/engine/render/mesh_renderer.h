#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace corvane {

/// Shows a mesh at its object's place.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    /// The materials stay as they are; `mesh->materials` are the authored ones. Without a mesh nothing is drawn.
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    /// The last material also serves every later part.
    const Material* MaterialOfPart(std::size_t part) const;

    bool castsShadows() const { return castsShadows_; }
    void SetCastsShadows(bool casts) { castsShadows_ = casts; }
    /// Static meshes are merged, and any change to one merges all again.
    bool isStatic() const { return isStatic_; }
    void SetStatic(bool isStatic) { isStatic_ = isStatic; }

    /// In the world, as it stands now.
    virtual Aabb bounds() const;

    void Draw(ViewBuilder& view) override;
    const MeshRenderer* asStatic() const override {
        return isStatic_ && mesh_ && mesh_->joints.empty() ? this : nullptr;
    }

protected:
    void Attached() override;

private:
    std::shared_ptr<const Mesh> mesh_;
    bool castsShadows_ = true;
    bool isStatic_ = false;
};

} // namespace corvane
