/*
 * Turns a collider's fields and its object's world matrix into a shape in world space, and keeps
 * the physics space told of colliders that come, go or change layer. The shape is built by the
 * derived class's MakeShape on the first request after the transform or a dimension has changed,
 * and kept until the next change. Mesh colliders also keep their sorted triangles, which outlast a
 * rebuild that leaves the mesh and its place as they were.
 */
#include "engine/physics/collider.h"

#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/space.h"
#include "engine/physics/triangle_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"

#include <algorithm>

namespace corvane {
namespace {

/// A world matrix taken apart. Mirroring is dropped, since the simple shapes look the same in a mirror.
struct Placement {
    Placement(const Mat4& world, Vec3 localCenter)
        : center(world * Vec4{localCenter, 1}),
          scale(glm::length(Vec3{world[0]}), glm::length(Vec3{world[1]}), glm::length(Vec3{world[2]})) {
        // Keeps the x direction and squares the other two to it, so a sheared matrix still gives
        // perpendicular axes. The cross products make them right-handed, which is how mirroring
        // drops out.
        axes[0] = Vec3{world[0]} / scale.x;
        axes[2] = glm::normalize(glm::cross(axes[0], Vec3{world[1]}));
        // Made from the other two, this axis carries over whatever is not finite in them, so
        // testing it alone is enough.
        axes[1] = glm::cross(axes[2], axes[0]);
        // An object scaled to nothing has no directions.
        if (!IsFinite(axes[1]))
            axes = glm::mat3{1};
    }

    Vec3 center;
    Vec3 scale;
    glm::mat3 axes{1};
};

// Writes out three corners for each triangle, with no sharing of vertices.
std::vector<Vec3> WorldCorners(const Mesh& mesh, const Mat4& world) {
    std::vector<Vec3> corners;
    corners.reserve(mesh.indices.size());
    for (const std::uint32_t index : mesh.indices)
        corners.emplace_back(world * Vec4{mesh.vertices[index].position, 1});
    // A mirroring matrix flips the winding of each triangle. Reversing the whole list flips it
    // back: a b c, d e f becomes f e d, c b a, with the triples still whole.
    if (glm::determinant(world) < 0)
        std::ranges::reverse(corners);
    return corners;
}

} // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(MeshCollider);

Collider::Collider(Vec3 center) : center_(center) {}

// Defined here because the header only declares Scenery, and its unique_ptr needs the complete
// type to delete it.
Collider::~Collider() = default;

RigidBody* Collider::body() const {
    return body_;
}

const physics::Shape& Collider::shape() const {
    const std::uint32_t version = object().transformVersion();
    // An empty version differs from every number, so Resize forces a rebuild even when the object
    // has not moved.
    if (shapeVersion_ != version) {
        shape_ = MakeShape(object().worldMatrix());
        shapeVersion_ = version;
    }
    return shape_;
}

void Collider::Attached() {
    // A missing field keeps what the constructor set, such as the raised centre of a
    // CharacterController.
    center_ = fields()["center"].AsVec3(center_);
    isTrigger_ = fields()["isTrigger"].AsBool();
    if (RigidBody* rigidBody = object().GetComponent<RigidBody>())
        rigidBody->Adopt(*this);
}

void Collider::Enabled() {
    physics::Space::instance().Add(*this);
}

void Collider::Disabled() {
    physics::Space::instance().Remove(*this);
}

void Collider::LayerChanged() {
    // Only an enabled collider is in the space.
    if (isLive())
        physics::Space::instance().Relayer(*this);
}

void Collider::AncestryChanged() {
    if (isLive())
        physics::Space::instance().Reenclose(*this);
}

void BoxCollider::Attached() {
    Collider::Attached();
    size_ = fields()["size"].AsVec3(size_);
}

physics::Shape BoxCollider::MakeShape(const Mat4& world) const {
    const Placement place{world, center()};
    return physics::Shape::Box(place.center, place.axes, size_ * place.scale);
}

void SphereCollider::Attached() {
    Collider::Attached();
    radius_ = fields()["radius"].AsFloat(radius_);
}

physics::Shape SphereCollider::MakeShape(const Mat4& world) const {
    const Placement place{world, center()};
    // A sphere is a capsule of no height. With a radius of 0.5 and scales of 1, 3 and 2, its
    // radius is 1.5.
    const float scale = std::max({place.scale.x, place.scale.y, place.scale.z});
    return physics::Shape::Capsule(place.center, place.axes, radius_ * scale, 0);
}

void CapsuleCollider::Attached() {
    Collider::Attached();
    radius_ = fields()["radius"].AsFloat(radius_);
    height_ = fields()["height"].AsFloat(height_);
    const std::string axis = fields()["axis"].AsString("y");
    // Anything but "x" or "z" means y.
    axis_ = axis == "x" ? Axis::X : axis == "z" ? Axis::Z : Axis::Y;
}

physics::Shape CapsuleCollider::MakeShape(const Mat4& world) const {
    const Placement place{world, center()};
    const int along = static_cast<int>(axis_);
    // The shape's length runs along its second axis. Taking the neighbours in cyclic order keeps
    // the axes right-handed: lengthwise x gives z, x, y.
    const int before = (along + 2) % 3;
    const int after = (along + 1) % 3;
    return physics::Shape::Capsule(place.center, {place.axes[before], place.axes[along], place.axes[after]},
                                   radius_ * std::max(place.scale[before], place.scale[after]),
                                   height_ * place.scale[along]);
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
    Resize(mesh_, std::move(mesh));
    // MakeShape reuses the triangles whenever the place is unchanged, so a new mesh has to drop
    // them itself.
    triangles_.reset();
}

void MeshCollider::Created() {
    // A mesh set from code comes first, then the one named in the fields, and last that of the
    // object's renderer.
    if (mesh_)
        return;
    if (fields().Has("model")) {
        const std::shared_ptr<const Model> model = Model::Load(fields()["model"].AsString());
        SetMesh(model ? model->FindMesh(fields()["mesh"].AsString()) : nullptr);
        if (!mesh_)
            Log::Warning("the collider of \"{}\" names a mesh that is missing", object().path());
    } else if (const MeshRenderer* renderer = object().GetComponent<MeshRenderer>()) {
        SetMesh(renderer->mesh());
    }
}

physics::Shape MeshCollider::MakeShape(const Mat4& world) const {
    if (!mesh_ || mesh_->indices.empty())
        return {};
    // The centre is folded into the translation, so the comparison below notices a changed centre
    // as well as a moved object.
    const Mat4 place{world[0], world[1], world[2], world * Vec4{center(), 1}};
    if (!triangles_ || trianglesPlace_ != place) {
        triangles_ = std::make_shared<const physics::TriangleMesh>(WorldCorners(*mesh_, place));
        trianglesPlace_ = place;
    }
    return physics::Shape::Triangles(triangles_);
}

} // namespace corvane
