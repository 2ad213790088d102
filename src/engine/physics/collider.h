#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/shape.h"

namespace corvane {

class RigidBody;
struct Mesh;

namespace physics {
class Scenery;
class Space;
} // namespace physics

/// Gives its object a shape that rays hit and that bodies and characters meet.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 center) { Resize(center_, center); }
    /// The body on the same object, if any.
    RigidBody* body() const;

    /// Worked out only when asked for, so hit boxes cost nothing until something looks for them.
    const physics::Shape& shape() const;

    /// Raised on both sides, in the fixed step, with the other collider. One side is a trigger; one is a character
    /// controller or a body that is not kinematic, and the other is neither and has no body.
    Event<Collider&> triggerEntered;
    Event<Collider&> triggerExited;

protected:
    explicit Collider(Vec3 center = Vec3{0});

    void Attached() override;
    void Enabled() override;
    void Disabled() override;
    void LayerChanged() override;
    void AncestryChanged() override;
    virtual physics::Shape MakeShape(const Mat4& world) const = 0;

    template <class T>
    void Resize(T& dimension, T value) {
        dimension = std::move(value);
        shapeVersion_.reset();
    }

private:
    friend class RigidBody;
    friend class physics::Space;

    Vec3 center_;
    bool isTrigger_ = false;
    Ref<RigidBody> body_;
    mutable std::optional<std::uint32_t> shapeVersion_;
    mutable physics::Shape shape_;
    std::unique_ptr<physics::Scenery> scenery_;
};

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    Vec3 size() const { return size_; }
    void SetSize(Vec3 size) { Resize(size_, size); }

private:
    void Attached() override;
    physics::Shape MakeShape(const Mat4& world) const override;

    Vec3 size_{1};
};

/// A sphere, which follows the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { Resize(radius_, radius); }

private:
    void Attached() override;
    physics::Shape MakeShape(const Mat4& world) const override;

    float radius_ = 0.5f;
};

/// A cylinder with round caps along one of its object's axes.
class CapsuleCollider final : public Collider {
public:
    enum class Axis { X, Y, Z };

    float radius() const { return radius_; }
    void SetRadius(float radius) { Resize(radius_, radius); }
    /// Caps included.
    float height() const { return height_; }
    void SetHeight(float height) { Resize(height_, height); }
    Axis axis() const { return axis_; }
    void SetAxis(Axis axis) { Resize(axis_, axis); }

private:
    void Attached() override;
    physics::Shape MakeShape(const Mat4& world) const override;

    float radius_ = 0.5f;
    float height_ = 2;
    Axis axis_ = Axis::Y;
};

/// The triangles of a mesh, for scenery: moving it is allowed, but sorts them all anew.
class MeshCollider final : public Collider {
public:
    void SetMesh(std::shared_ptr<const Mesh> mesh);

private:
    void Created() override;
    physics::Shape MakeShape(const Mat4& world) const override;

    std::shared_ptr<const Mesh> mesh_;
    mutable std::shared_ptr<const physics::TriangleMesh> triangles_;
    mutable Mat4 trianglesPlace_{1};
};

} // namespace corvane
