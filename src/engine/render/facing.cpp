#include "engine/render/facing.h"

#include "engine/core/worker_pool.h"
#include "engine/render/material.h"
#include "engine/render/skinning.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace corvane {
namespace {

/// The sine of the least angle by which a triangle must turn its back to be left out, squared.
constexpr float kLeastTurnSquared = 1e-6f;
constexpr std::uint32_t kIndicesPerTriangle = 3;

bool Tested(const DrawItem& item) {
    // The first-person layer is seen through a projection of its own, and quads are few.
    return item.mesh && !item.firstPerson && !item.material->doubleSided;
}

/// Where a rigid item's eye is in its mesh's own space, and which way its triangles turn there.
struct LocalEye {
    glm::vec3 eye;
    bool mirrored;
};

LocalEye EyeOf(const CameraView& view, const DrawItem& item) {
    const glm::vec4* rows = &view.matrixRows[item.firstRow];
    const glm::mat4 toWorld = glm::transpose(glm::mat4{rows[0], rows[1], rows[2], {0, 0, 0, 1}});
    // A matrix that mirrors turns every triangle over, on top of the way that the item's winding is read.
    const bool turned = glm::determinant(glm::mat3{toWorld}) < 0;
    return {glm::vec3{glm::inverse(toWorld) * glm::vec4{view.eye, 1}}, item.mirrored != turned};
}

/// Writes the item's facing triangles from `out` on, and gives how many indices that was.
std::uint32_t KeepFacing(const CameraView& view, const DrawItem& item, std::uint32_t* out) {
    const std::span<const std::uint32_t> indices =
        std::span(item.mesh->indices).subspan(item.part.firstIndex, item.part.indexCount);
    std::uint32_t kept = 0;
    const auto keep = [&](auto&& place, glm::vec3 eye, bool mirrored) {
        for (std::size_t at = 0; at + kIndicesPerTriangle <= indices.size(); at += kIndicesPerTriangle) {
            if (FacesEye(place(indices[at]), place(indices[at + 1]), place(indices[at + 2]), eye, mirrored)) {
                out[kept++] = indices[at];
                out[kept++] = indices[at + 1];
                out[kept++] = indices[at + 2];
            }
        }
    };
    if (item.firstPoint != DrawItem::kUnskinned) {
        const SkinnedPoint* points = &view.skinnedPoints[item.firstPoint];
        keep([points](std::uint32_t index) { return points[index].position; }, view.eye, item.mirrored);
    } else {
        const MeshVertex* vertices = item.mesh->vertices.data();
        const LocalEye local = EyeOf(view, item);
        keep([vertices](std::uint32_t index) { return vertices[index].position; }, local.eye, local.mirrored);
    }
    return kept;
}

} // namespace

bool FacesEye(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 eye, bool mirrored) {
    // Clockwise on the screen, in a left-handed space, is a normal by this order that points to the eye.
    const glm::vec3 normal = glm::cross(b - a, c - a);
    const glm::vec3 toEye = eye - a;
    const float facing = mirrored ? -glm::dot(normal, toEye) : glm::dot(normal, toEye);
    return facing >= 0 || facing * facing <= kLeastTurnSquared * glm::dot(normal, normal) * glm::dot(toEye, toEye);
}

void GatherFacing(CameraView& view) {
    std::vector<DrawItem*> tested;
    std::uint32_t room = 0;
    for (auto* items : {&view.opaque, &view.blended}) {
        for (DrawItem& item : *items) {
            if (!Tested(item))
                continue;
            item.firstFacing = room;
            room += item.part.indexCount;
            tested.push_back(&item);
        }
    }
    view.facingIndices.resize(room);
    ViewWorkers().ForEach(tested.size(), [&](std::size_t at) {
        DrawItem& item = *tested[at];
        item.facingCount = KeepFacing(view, item, &view.facingIndices[item.firstFacing]);
    });
    // Closed up, so that only what is drawn is sent.
    std::uint32_t end = 0;
    for (DrawItem* item : tested) {
        if (item->firstFacing != end) {
            std::copy_n(view.facingIndices.begin() + item->firstFacing, item->facingCount,
                        view.facingIndices.begin() + end);
            item->firstFacing = end;
        }
        end += item->facingCount;
    }
    view.facingIndices.resize(end);
}

} // namespace corvane
