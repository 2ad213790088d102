#include "engine/render/facing.h"

#include "engine/core/worker_pool.h"
#include "engine/render/material.h"
#include "engine/render/skinning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace corvane {
namespace {

/// The sine of the least angle by which a triangle must turn its back to be left out, squared.
constexpr float kLeastTurnSquared = 1e-6f;
constexpr std::uint32_t kIndicesPerTriangle = 3;
/// A thousandth, under a pixel of the picture's half-width.
constexpr float kViewWidening = 1.001f;

bool Tested(const DrawItem& item) {
    // Quads are few, and turned to the eye.
    return item.mesh && !item.material->doubleSided;
}

/// Where the eye is in the space of an item's vertices, which way its triangles turn there, and how its vertices
/// reach the clip space, if it is tested against the sides of the view.
struct Sight {
    glm::vec4 eye;
    bool mirrored;
    std::optional<glm::mat4> toClip;
};

/// The first-person layer is seen from the same eye, through a projection of its own.
const glm::mat4& WorldToClipOf(const CameraView& view, const DrawItem& item) {
    return item.firstPerson ? view.firstPersonToClip : view.worldToClip;
}

Sight SightOf(const CameraView& view, const DrawItem& item, bool castsShadow) {
    // A shadow's eye is the sun, from afar; the map's sides move with the view, and are left to the rasteriser.
    const glm::vec4 eye = castsShadow ? glm::vec4{-view.sun.direction, 0} : glm::vec4{view.eye, 1};
    const std::optional<glm::mat4> worldToClip = castsShadow ? std::nullopt : std::optional{WorldToClipOf(view, item)};
    if (item.firstPoint != DrawItem::kUnskinned)
        return {eye, item.mirrored, worldToClip};
    const glm::vec4* rows = &view.matrixRows[item.firstRow];
    const glm::mat4 toWorld = glm::transpose(glm::mat4{rows[0], rows[1], rows[2], {0, 0, 0, 1}});
    // In the item's own space its triangles turn as they were made: `mirrored` comes from this same matrix, and the
    // winding it flips for the draw is flipped back by the way into that space.
    return {glm::inverse(toWorld) * eye, false, worldToClip ? std::optional{*worldToClip * toWorld} : std::nullopt};
}

/// The sides of the view that a place lies beyond, as bits: left, right, below, above and before the near plane.
unsigned SidesBeyond(const glm::mat4& toClip, glm::vec3 place) {
    const glm::vec4 clip = toClip * glm::vec4{place, 1};
    // A little wider than the view, so that a triangle that may touch a pixel is left to the rasteriser.
    const float w = clip.w * kViewWidening;
    return unsigned{clip.x < -w} | unsigned{clip.x > w} << 1 | unsigned{clip.y < -w} << 2 | unsigned{clip.y > w} << 3 |
           unsigned{clip.z < -w} << 4;
}

/// Whether every place in a box is within the view, so that none can be beyond a side. The box is held to a
/// hundredth within the view's own sides, and `SidesBeyond` widens them by a thousandth: a place is taken to the clip
/// space apart from the corners, through the item's own matrix where it has one, and each rounds by less than a
/// thousandth of `w`, even for the first-person layer far from the world's middle, so together they never close it.
bool WhollyInside(const glm::mat4& toClip, const Aabb& box) {
    if (box.empty())
        return false;
    constexpr float kBoxInside = 0.99f;
    for (int corner = 0; corner < Aabb::kCorners; ++corner) {
        const glm::vec4 clip = toClip * glm::vec4{box.corner(corner), 1};
        const float w = clip.w * kBoxInside;
        if (!(clip.w > 0 && std::abs(clip.x) <= w && std::abs(clip.y) <= w && clip.z >= -w))
            return false;
    }
    return true;
}

/// Around the places of the item's vertices, in the world.
const Aabb& WorldBoundsOf(const CameraView& view, const DrawItem& item) {
    if (item.firstPoint == DrawItem::kUnskinned)
        return item.bounds;
    // A skinned item's own box comes from its joints' boxes, which a simplified mesh's vertices may leave.
    const auto pose =
        std::ranges::upper_bound(view.skinnedPoses, item.firstPoint, {}, &CameraView::SkinnedPose::firstPoint) - 1;
    return pose->bounds;
}

/// Writes the item's triangles that face the eye and may show from `out` on, and gives how many indices that was.
std::uint32_t KeepFacing(const CameraView& view, const DrawItem& item, bool castsShadow, std::uint32_t* out) {
    const std::span<const std::uint32_t> indices =
        std::span(item.mesh->indices).subspan(item.part.firstIndex, item.part.indexCount);
    const Sight sight = SightOf(view, item, castsShadow);
    // The box is in the world.
    const bool testsSides = sight.toClip && !WhollyInside(WorldToClipOf(view, item), WorldBoundsOf(view, item));
    // Each vertex's sides once, where its triangles would take them once for each of them.
    constexpr std::uint8_t kUntested = UINT8_MAX;
    thread_local std::vector<std::uint8_t> sides;
    std::uint32_t lowest = 0;
    if (testsSides && !indices.empty()) {
        const auto [least, most] = std::ranges::minmax(indices);
        lowest = least;
        sides.assign(most - least + 1, kUntested);
    }
    std::uint32_t kept = 0;
    const auto keep = [&](auto&& place) {
        const auto sidesOf = [&](std::uint32_t index) {
            std::uint8_t& known = sides[index - lowest];
            if (known == kUntested)
                known = static_cast<std::uint8_t>(SidesBeyond(*sight.toClip, place(index)));
            return known;
        };
        for (std::size_t at = 0; at + kIndicesPerTriangle <= indices.size(); at += kIndicesPerTriangle) {
            const glm::vec3 a = place(indices[at]);
            const glm::vec3 b = place(indices[at + 1]);
            const glm::vec3 c = place(indices[at + 2]);
            if (!FacesEye(a, b, c, sight.eye, sight.mirrored))
                continue;
            if (testsSides) {
                // Most corners are beyond no side, and leave the others untested.
                unsigned beyond = sidesOf(indices[at]);
                if (beyond != 0)
                    beyond &= sidesOf(indices[at + 1]);
                if (beyond != 0 && (beyond & sidesOf(indices[at + 2])) != 0)
                    continue;
            }
            out[kept++] = indices[at];
            out[kept++] = indices[at + 1];
            out[kept++] = indices[at + 2];
        }
    };
    if (item.firstPoint != DrawItem::kUnskinned) {
        const SkinnedPoint* points = &view.skinnedPoints[item.firstPoint];
        keep([points](std::uint32_t index) { return points[index].position; });
    } else {
        const MeshVertex* vertices = item.mesh->vertices.data();
        keep([vertices](std::uint32_t index) { return vertices[index].position; });
    }
    return kept;
}

} // namespace

bool FacesEye(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 eye, bool mirrored) {
    // Clockwise on the screen, in a left-handed space, is a normal by this order that points to the eye.
    const glm::vec3 normal = glm::cross(b - a, c - a);
    const glm::vec3 toEye = glm::vec3{eye} - a * eye.w;
    const float facing = mirrored ? -glm::dot(normal, toEye) : glm::dot(normal, toEye);
    return facing >= 0 || facing * facing <= kLeastTurnSquared * glm::dot(normal, normal) * glm::dot(toEye, toEye);
}

void GatherFacing(CameraView& view) {
    const std::array lists{&view.opaque, &view.blended, &view.movingCasters};
    std::uint32_t room = 0;
    for (std::vector<DrawItem>* items : lists) {
        for (DrawItem& item : *items) {
            if (Tested(item)) {
                item.firstFacing = room;
                room += item.part.indexCount;
            }
        }
    }
    view.facingIndices.resize(room);
    const std::size_t seen = view.opaque.size() + view.blended.size();
    ViewWorkers().ForEach(seen + view.movingCasters.size(), [&](std::size_t at) {
        DrawItem& item = at < view.opaque.size() ? view.opaque[at]
                         : at < seen             ? view.blended[at - view.opaque.size()]
                                                 : view.movingCasters[at - seen];
        if (Tested(item))
            item.facingCount = KeepFacing(view, item, at >= seen, &view.facingIndices[item.firstFacing]);
    });
    // Closed up, so that only what is drawn is sent.
    std::uint32_t end = 0;
    for (std::vector<DrawItem>* items : lists) {
        for (DrawItem& item : *items) {
            if (item.firstFacing == DrawItem::kAllFaces)
                continue;
            if (item.firstFacing != end) {
                std::copy_n(view.facingIndices.begin() + item.firstFacing, item.facingCount,
                            view.facingIndices.begin() + end);
                item.firstFacing = end;
            }
            end += item.facingCount;
        }
    }
    view.facingIndices.resize(end);
}

} // namespace corvane
