#pragma once

#include "engine/render/mesh_renderer.h"

namespace corvane {

/// Shows a mesh that follows bones, wherever its own object stands.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    Object* rootBone() const { return rootBone_; }
    /// One for each of the mesh's joints.
    const std::vector<Ref<Object>>& bones() const { return bones_; }
    /// Vertices whose bone is missing follow the root bone, or the renderer's object when that is missing too.
    void SetBones(Object* rootBone, std::vector<Ref<Object>> bones);
    /// Takes the bones that the mesh names from a skeleton: for each, the first object of that name in tree order.
    void BindBones(Object& skeleton);
    /// The same from a skeleton's objects, in tree order.
    void BindBones(std::span<const Ref<Object>> skeleton);

    Aabb bounds() const override;
    void Draw(ViewBuilder& view) override;

private:
    template <class Find>
    void BindBonesBy(Find find);
    Mat4 SkinMatrix(std::size_t joint) const;

    Ref<Object> rootBone_;
    std::vector<Ref<Object>> bones_;
};

} // namespace corvane
