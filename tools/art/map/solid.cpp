/*
 * Builds convex bodies from stacked rings of points, and answers whether a point lies in one and
 * where a ray enters it. The box, prism, tube, ball and rock builders work out rings and hand them
 * to Loft, which winds them, joins neighbours with side quads and closes both ends; a sheet skips
 * Loft and adds its two faces directly. AddFacet drops whatever has collapsed. Finish then derives
 * the planes and the extent that Contains and Hit rely on, so it has to run once, after the last
 * facet.
 */
#include "art/map/solid.h"

#include "art/texture/noise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace corvane::art::maps {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kTiny = 1e-4F;

// The ring must not be empty, as the sum is divided by its size.
Vec3 Middle(const Outline& ring) {
    Vec3 sum{};
    for (const Vec3& point : ring) {
        sum += point;
    }
    return sum / static_cast<float>(ring.size());
}

/// Points out of the polygon's front, and is twice as long as its area.
Vec3 AreaVector(const Outline& ring) {
    Vec3 sum{};
    // A fan of triangles around the first corner. Fewer than three points give zero, which
    // AddFacet takes as nothing to add.
    for (std::size_t i = 2; i < ring.size(); ++i) {
        sum += glm::cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    }
    return sum;
}

/// Starts half a step round, so that a ring of four has level sides.
Outline Circle(Vec3 center, Vec3 across, Vec3 along, int sides) {
    Outline ring;
    for (int i = 0; i < sides; ++i) {
        // With four sides the angles are 45, 135, 225 and 315 degrees, so the edges run parallel
        // to `across` and `along`, about 0.71 of the radius from the center.
        const float angle = kTurn * (static_cast<float>(i) + 0.5F) / static_cast<float>(sides);
        ring.push_back(center + across * std::cos(angle) + along * std::sin(angle));
    }
    return ring;
}

// Goes round with two points per corner, each `cut` away from it along one of its edges. With a
// cut of 0 the two coincide, but the ring still has eight points and can be lofted with one that
// is cut; AddFacet merges the doubles later.
Outline CutRectangle(const Extent& box, float y, float cut) {
    return {{box.min.x + cut, y, box.min.z}, {box.max.x - cut, y, box.min.z}, {box.max.x, y, box.min.z + cut},
            {box.max.x, y, box.max.z - cut}, {box.max.x - cut, y, box.max.z}, {box.min.x + cut, y, box.max.z},
            {box.min.x, y, box.max.z - cut}, {box.min.x, y, box.min.z + cut}};
}

} // namespace

Extent Extent::Between(Vec3 a, Vec3 b) {
    return {glm::min(a, b), glm::max(a, b)};
}

// A fresh extent has its min above its max, so the first point included becomes both.
void Extent::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Outline Rectangle(const Extent& plan, float y, float reach) {
    const Extent grown = plan.Grown(reach);
    return {{grown.min.x, y, grown.min.z},
            {grown.max.x, y, grown.min.z},
            {grown.max.x, y, grown.max.z},
            {grown.min.x, y, grown.max.z}};
}

Solid Solid::Loft(std::span<const Outline> rings) {
    std::vector<Outline> wound(rings.begin(), rings.end());
    // The direction of the stack decides which way the rings should turn. Both end areas are
    // added, so that a cone with one end shrunk to a point can still be judged by the other.
    const Vec3 rise = Middle(wound.back()) - Middle(wound.front());
    if (glm::dot(AreaVector(wound.front()) + AreaVector(wound.back()), rise) < 0) {
        for (Outline& ring : wound) {
            std::ranges::reverse(ring);
        }
    }
    Solid solid;
    for (std::size_t level = 1; level < wound.size(); ++level) {
        const Outline& low = wound[level - 1];
        const Outline& high = wound[level];
        // Joins the same positions of both rings, which is why they need equal counts and matching
        // starting points.
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            solid.AddSide({low[i], low[next], high[next], high[i]});
        }
    }
    solid.AddFacet(wound.back());
    // Reversed, because the front of the first ring has to look away from the rest of the stack.
    solid.AddFacet({wound.front().rbegin(), wound.front().rend()});
    solid.Finish();
    return solid;
}

Solid Solid::Box(const Extent& extent) {
    return Prism(CutRectangle(extent, extent.min.y, 0), {0, extent.size().y, 0});
}

Solid Solid::BevelledBox(const Extent& extent, float bevel) {
    // The top ring is the shrunken box without a cut, so each cut corner below it narrows to one
    // point and its side becomes a triangle. The bevel has to stay below half the width and depth,
    // or the points would cross over.
    return Loft(std::array{CutRectangle(extent, extent.min.y, bevel), CutRectangle(extent, extent.max.y - bevel, bevel),
                           CutRectangle(extent.Grown(-bevel), extent.max.y, 0)});
}

Solid Solid::Prism(const Outline& outline, Vec3 sweep) {
    Outline end = outline;
    for (Vec3& point : end) {
        point += sweep;
    }
    return Loft(std::array{outline, end});
}

Solid Solid::Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const Vec3 axis = glm::normalize(to - from);
    // For an upright axis the cross product with the up vector vanishes and cannot be normalised,
    // so x stands in. The two ends must differ too, or there is no axis at all.
    const bool upright = std::abs(axis.y) > 1 - kTiny;
    const Vec3 across = upright ? Vec3(1, 0, 0) : glm::normalize(glm::cross(Vec3(0, 1, 0), axis));
    const Vec3 along = glm::cross(axis, across);
    return Loft(std::array{Circle(from, across * fromRadius, along * fromRadius, sides),
                           Circle(to, across * toRadius, along * toRadius, sides)});
}

Solid Solid::Ball(const Extent& extent, int sides, bool dome) {
    // A dome spends the whole height on its upper half, so its center lies on the floor of the
    // box. With 12 sides it gets 4 bands of 22.5 degrees, and a full ball 6 bands of 30.
    const Vec3 radius = extent.size() * Vec3(0.5F, dome ? 1 : 0.5F, 0.5F);
    const Vec3 center{extent.center().x, extent.max.y - radius.y, extent.center().z};
    const int bands = std::max(2, dome ? sides / 3 : sides / 2);
    std::vector<Outline> rings;
    for (int band = 0; band <= bands; ++band) {
        const float latitude =
            glm::mix(dome ? 0 : -kTurn / 4, kTurn / 4, static_cast<float>(band) / static_cast<float>(bands));
        const float width = std::cos(latitude);
        rings.push_back(Circle(center + Vec3(0, radius.y * std::sin(latitude), 0), {radius.x * width, 0, 0},
                               {0, 0, radius.z * width}, sides));
    }
    return Loft(rings);
}

Solid Solid::Rock(const Extent& extent, float taper, unsigned seed) {
    constexpr int kSides = 7;
    constexpr std::array kHeights{0.F, 0.4F, 0.78F, 1.F};
    constexpr float kRoughness = 0.22F;
    const Vec3 size = extent.size();
    std::vector<Outline> rings;
    int index = 0;
    // With a taper of 1 the exponent below is 0.9, and the width falls to 0.56 at height 0.4 and
    // to 0 at the top. With 0.3 it is about 2.8, which leaves 0.98 at height 0.4 and 0.7 at the
    // top.
    for (const float height : kHeights) {
        // A boulder keeps its girth until near the top; a peak loses it evenly.
        const float width = 1 - taper * std::pow(height, glm::mix(3.F, 0.9F, taper * taper));
        const Vec3 center{extent.center().x, extent.min.y + size.y * height, extent.center().z};
        const float twist = kTurn * LatticeValue(0, 0, seed);
        const Vec3 across{std::cos(twist), 0, std::sin(twist)};
        Outline ring = Circle({}, across, {-across.z, 0, across.x}, kSides);
        for (Vec3& point : ring) {
            // The index runs on from ring to ring, so that each corner draws its own noise. A
            // value of 0.4 leaves the girth as it is.
            const float swell = 1 + kRoughness * (LatticeValue(++index, 1, seed) - 0.4F);
            // The bottom and top rings are not lifted, since they become facets and have to stay
            // flat.
            const float lift = height > 0 && height < 1 ? kRoughness * (LatticeValue(index, 2, seed) - 0.5F) : 0;
            point = center + point * size * (width * swell / 2) + Vec3(0, lift * size.y, 0);
        }
        rings.push_back(std::move(ring));
    }
    return Loft(rings);
}

Solid Solid::Sheet(const Outline& outline) {
    Solid solid;
    solid.AddFacet(outline);
    solid.AddFacet({outline.rbegin(), outline.rend()});
    solid.Finish();
    return solid;
}

// Works out normals and planes afresh from the moved corners, which holds under uneven scaling
// too. The matrix must not mirror, as that would reverse the winding and turn the planes inwards.
Solid Solid::Transformed(const Mat4& transform) const {
    Solid moved;
    for (Facet facet : facets_) {
        for (Vec3& corner : facet.corners) {
            corner = transform * Vec4(corner, 1);
        }
        moved.AddFacet(facet.corners);
    }
    moved.Finish();
    return moved;
}

// A point on the surface counts as inside, within kTiny. A solid without facets has an inverted
// extent and so contains nothing, though the test of its planes alone would pass.
bool Solid::Contains(Vec3 point) const {
    return extent_.Contains(point) &&
           std::ranges::all_of(planes_, [&](Vec4 plane) { return glm::dot(plane, Vec4(point, 1)) <= kTiny; });
}

// Clips the ray against one plane after another: those it heads into raise `enters`, those it
// heads out of lower `leaves`, and it misses once they cross. Starting 3 in front of a box 2 deep,
// it enters at 3 and would leave at 5; with a reach of 2 it misses. A start inside gives 0.
// `direction` must have unit length for the result to be a distance.
std::optional<float> Solid::Hit(Vec3 from, Vec3 direction, float reach) const {
    float enters = 0;
    float leaves = reach;
    for (const Vec4& plane : planes_) {
        const float height = plane.x * from.x + plane.y * from.y + plane.z * from.z + plane.w;
        const float climb = plane.x * direction.x + plane.y * direction.y + plane.z * direction.z;
        if (climb < 0) {
            enters = std::max(enters, -height / climb);
        } else if (height > 0) {
            return std::nullopt;
        } else if (climb > 0) {
            leaves = std::min(leaves, -height / climb);
        }
        if (enters > leaves) {
            return std::nullopt;
        }
    }
    return enters;
}

void Solid::AddFacet(const Outline& corners) {
    Facet facet;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Skips a corner that coincides with the next, wrapping round at the end: an uncut
        // rectangle goes from eight points to four, and a ring shrunk to a point loses them all.
        if (glm::distance(corners[i], corners[(i + 1) % corners.size()]) > kTiny) {
            facet.corners.push_back(corners[i]);
        }
    }
    const Vec3 area = AreaVector(facet.corners);
    if (glm::length(area) > kTiny * kTiny) {
        facet.normal = glm::normalize(area);
        facets_.push_back(std::move(facet));
    }
}

void Solid::AddSide(const Outline& quad) {
    const Vec3 area = AreaVector(quad);
    // Positive if the last corner lies in front of the plane through the other three. For (0,0,0),
    // (1,0,0), (1,1,0), (0,1,1) it is 1, so the fold runs from the second corner to the fourth;
    // the other diagonal would leave a hollow.
    const float warp = glm::dot(area, quad[1] - quad[0]);
    if (std::abs(warp) <= kTiny * glm::length(area)) {
        AddFacet(quad);
        return;
    }
    // A warped side is folded along the diagonal that bulges, to keep the body convex.
    const std::size_t first = warp < 0 ? 0 : 1;
    AddFacet({quad[first], quad[first + 1], quad[first + 2]});
    AddFacet({quad[first], quad[first + 2], quad[(first + 3) % 4]});
}

void Solid::Finish() {
    // Each plane holds the normal and the negated distance from the origin, so its dot product
    // with (point, 1) is the height above the facet. A top at y = 2 gives (0, 1, 0, -2), and a
    // point at y = 5 is 3 above it.
    for (const Facet& facet : facets_) {
        planes_.emplace_back(facet.normal, -glm::dot(facet.normal, facet.corners[0]));
        for (const Vec3& corner : facet.corners) {
            extent_.Include(corner);
        }
    }
}

} // namespace corvane::art::maps
