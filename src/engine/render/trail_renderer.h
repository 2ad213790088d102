#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace corvane {

/// A ribbon along the way that its object has just come. Disabling or hiding it wipes the ribbon.
class TrailRenderer final : public Renderer {
public:
    void Clear() { points_.clear(); }
    void Draw(ViewBuilder& view) override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    void Attached() override;
    void Disabled() override;
    void LateUpdate() override;

    /// The index after the last is the object itself.
    Point PointAt(std::size_t index) const;
    std::array<MeshVertex, 2> EdgeAt(std::size_t index, Vec3 eye) const;

    float time_ = 0.2f;
    float width_ = 0.1f;
    float minDistance_ = 0.02f;
    Color color_ = kWhite;
    /// Oldest first.
    std::vector<Point> points_;
};

} // namespace corvane
