/*
 * Ties a mesh's joints to bone objects and gives the view one matrix for each joint at every draw.
 * Both BindBones overloads fill `bones_` in the order of the mesh's joints, the order in which
 * SkinMatrix reads it. Without a mesh or joints, bounds and drawing are MeshRenderer's.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/view_builder.h"

namespace corvane {

REGISTER_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::SetBones(Object* rootBone, std::vector<Ref<Object>> bones) {
    rootBone_ = rootBone;
    bones_ = std::move(bones);
}

template <class Find>
void SkinnedMeshRenderer::BindBonesBy(Find find) {
    SetBones(nullptr, {});
    if (!mesh())
        return;
    rootBone_ = find(mesh()->rootBone);
    // A joint whose bone is not found still takes an empty place, or later bones would shift to
    // the wrong joints.
    for (const MeshJoint& joint : mesh()->joints)
        bones_.emplace_back(find(joint.name));
}

void SkinnedMeshRenderer::BindBones(Object& skeleton) {
    BindBonesBy([&](const std::string& name) {
        return skeleton.FindInTree([&](const Object& bone) { return bone.name() == name; }, Hidden::Include);
    });
}

void SkinnedMeshRenderer::BindBones(std::span<const Ref<Object>> skeleton) {
    BindBonesBy([&](const std::string& name) -> Object* {
        const auto bone =
            std::ranges::find_if(skeleton, [&](const Ref<Object>& each) { return each && each->name() == name; });
        return bone != skeleton.end() ? bone->get() : nullptr;
    });
}

// The inverse bind matrix takes a vertex into the bone's own space, and the bone's world matrix
// carries it on into the world.
Mat4 SkinnedMeshRenderer::SkinMatrix(std::size_t joint) const {
    if (joint < bones_.size() && bones_[joint])
        return bones_[joint]->worldMatrix() * mesh()->joints[joint].inverseBind;
    return rootBone_ ? rootBone_->worldMatrix() * mesh()->rootInverseBind : object().worldMatrix();
}

Aabb SkinnedMeshRenderer::bounds() const {
    if (!mesh() || mesh()->joints.empty())
        return MeshRenderer::bounds();
    Aabb bounds;
    for (std::size_t joint = 0; joint < mesh()->joints.size(); ++joint) {
        bounds.Add(mesh()->joints[joint].bounds.Transformed(SkinMatrix(joint)));
    }
    return bounds;
}

void SkinnedMeshRenderer::Draw(ViewBuilder& view) {
    if (!mesh() || mesh()->joints.empty()) {
        MeshRenderer::Draw(view);
        return;
    }
    // Shared by all these renderers: the next Draw overwrites what the span passed below shows.
    // `at` throws beyond kMaxJoints.
    static std::array<Mat4, Mesh::kMaxJoints> matrices;
    const std::size_t count = mesh()->joints.size();
    Aabb bounds;
    for (std::size_t joint = 0; joint < count; ++joint) {
        matrices.at(joint) = SkinMatrix(joint);
        bounds.Add(mesh()->joints[joint].bounds.Transformed(matrices[joint]));
    }
    view.AddMesh(*this, std::span(matrices).first(count), bounds);
}

} // namespace corvane
