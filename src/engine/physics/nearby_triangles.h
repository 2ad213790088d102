#pragma once

#include "engine/physics/shape.h"

namespace corvane::physics {

/// The triangles of the meshes about one walker, gathered over a box somewhat wider than a move needs, so that the
/// moves that follow, each a little further on, take theirs from here in place of walking each mesh's tree again.
class NearbyTriangles {
public:
    /// Adds what `TriangleMesh::AddObstacles` would: the same triangles, in the same order.
    void AddObstacles(const std::shared_ptr<const TriangleMesh>& mesh, const Aabb& region,
                      std::vector<Obstacle>& obstacles);
    /// Lets go of the meshes that were not asked about since the last call.
    void ForgetUnasked();

    /// Whether the tree of `mesh` holds no triangle that may reach into `box`: a ray that keeps inside it meets none.
    bool IsClear(const std::shared_ptr<const TriangleMesh>& mesh, const Aabb& box);
    /// As `ForgetUnasked`, for the meshes asked whether they are clear.
    void ForgetUnaskedClearings();

private:
    struct Gathered {
        std::shared_ptr<const TriangleMesh> mesh;
        Aabb box;
        std::vector<Obstacle> triangles;
        bool isAsked = true;
    };

    struct Cleared {
        std::shared_ptr<const TriangleMesh> mesh;
        Aabb box;
        bool isClear = false;
        bool isAsked = true;
    };

    std::vector<Gathered> meshes_;
    std::vector<Cleared> clearings_;
};

} // namespace corvane::physics
