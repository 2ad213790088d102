#pragma once

#include "engine/core/maths.h"
#include "engine/render/camera_view.h"
#include "engine/render/frustum.h"

#include <span>

namespace corvane {

class Camera;
class MeshRenderer;
class Object;
class Renderer;
class StaticScenery;

/// A flat picture, as renderers without a mesh are made of.
struct Quad {
    Vec3 center{0};
    /// From the centre to the middle of the picture's right and top edges.
    Vec3 toRight{0};
    Vec3 toTop{0};
    Color color = kWhite;
    /// The texture's top left and bottom right corners.
    Vec4 area{0, 0, 1, 1};
};

/// Gathers what a camera sees into a CameraView: culled, lit and sorted. It needs no graphics context.
class ViewBuilder {
public:
    static void Build(const Camera& camera, const StaticScenery& scenery, CameraView& view);

    /// The camera's place and axes.
    Vec3 eye() const { return view_.eye; }
    Vec3 right() const { return right_; }
    Vec3 up() const { return up_; }

    /// `matrices` holds the object's own, or one for each of the mesh's joints.
    void AddMesh(const MeshRenderer& renderer, std::span<const Mat4> matrices, const Aabb& bounds);
    void AddQuad(const Quad& quad);
    /// Four corners in turn.
    void AddQuad(const std::array<MeshVertex, 4>& corners);

private:
    ViewBuilder(const Camera& camera, CameraView& view);

    void GatherLights();
    void GatherScenery(const StaticScenery& scenery);
    void GatherRenderer(Renderer& renderer);
    void Sort();

    void AddVisible(DrawItem item);
    bool IsFirstPerson(const Object& object) const;
    float UnseenSizeAt(const Aabb& bounds) const;
    bool ShadowMayShow(const Aabb& bounds) const;
    std::uint32_t AddMatrices(std::span<const Mat4> matrices);

    const Camera& camera_;
    CameraView& view_;
    Frustum frustum_;
    Vec3 right_;
    Vec3 up_;
};

} // namespace corvane
