/*
 * Makes the basic solids that models are put together from. Round shapes go from Oval rings
 * through Loft, which joins neighbouring rings point by point: Lathe stacks the rings along y and
 * Tube threads them on a path. Extrude lofts insets of its outline and closes the ends by ear
 * clipping, while Box numbers its vertices directly. Rings must run counterclockwise as seen from
 * the end the loft heads for, or the faces point inward.
 */
#include "art/geometry/shapes.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace corvane::art {
namespace {

// Twice the signed area of a, b, c: positive for a left turn, 0 when they lie on one line.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The unit square gives 1 when it runs from x towards y, and -1 the other way round.
float SignedArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t at = 0; at < outline.size(); ++at) {
        area += Turn(Vec2(0), outline[at], outline[(at + 1) % outline.size()]);
    }
    return area / 2;
}

/// Ear clipping of an outline that runs from x towards y.
std::vector<std::size_t> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<std::size_t> open(outline.size());
    std::iota(open.begin(), open.end(), 0);
    std::vector<std::size_t> triangles;
    for (std::size_t at = 0, misses = 0; open.size() >= 3; at = (at + 1) % open.size()) {
        const std::size_t before = open[(at + open.size() - 1) % open.size()];
        const std::size_t after = open[(at + 1) % open.size()];
        const Vec2 a = outline[before];
        const Vec2 b = outline[open[at]];
        const Vec2 c = outline[after];
        const auto inside = [&](std::size_t index) {
            const Vec2 p = outline[index];
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        constexpr float kStraight = 1e-9F;
        const float turn = Turn(a, b, c);
        // A straight corner is cut off as well, since it could never pass as an ear; AddFace later
        // leaves out triangles without area.
        if (std::abs(turn) < kStraight || (turn > 0 && std::ranges::none_of(open, inside))) {
            triangles.insert(triangles.end(), {before, open[at], after});
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else if (++misses > open.size()) {
            // More misses in a row than there are corners left means that a whole round found no
            // ear.
            throw std::invalid_argument("the outline crosses itself");
        }
    }
    return triangles;
}

// The outline must run counterclockwise and have no repeated points, as an edge without length has
// no direction.
Ring Inset(const std::vector<Vec2>& outline, float distance, float z) {
    constexpr float kSharpestMitre = 0.4F;
    const auto inward = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(from.y - to.y, to.x - from.x)); };
    Ring ring;
    for (std::size_t at = 0; at < outline.size(); ++at) {
        const Vec2 before = inward(outline[(at + outline.size() - 1) % outline.size()], outline[at]);
        const Vec2 after = inward(outline[at], outline[(at + 1) % outline.size()]);
        // Moves both edges in by `distance`: at the corner (0, 0) of a square the normals (1, 0)
        // and (0, 1) add up to (1, 1), so 0.1 leads to (0.1, 0.1). The lower limit on the divisor
        // keeps the shift at a spike below about 2.24 times the distance.
        const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), kSharpestMitre);
        ring.emplace_back(outline[at] + mitre * distance, z);
    }
    return ring;
}

/// Adds a convex polygon of existing vertices so that it faces away from the origin.
void AddOutwardFace(Mesh& mesh, std::vector<std::uint32_t> corners) {
    const auto position = [&](std::size_t corner) { return mesh.vertices[corners[corner]].position; };
    // Works for a convex solid around the origin, where an outward normal points the same way as
    // the position.
    if (glm::dot(glm::cross(position(1) - position(0), position(2) - position(0)), position(0)) < 0) {
        std::ranges::reverse(corners);
    }
    for (std::size_t corner = 1; corner + 1 < corners.size(); ++corner) {
        mesh.indices.insert(mesh.indices.end(), {corners[0], corners[corner], corners[corner + 1]});
    }
}

} // namespace

Mesh Box(Vec3 size, float bevel) {
    constexpr std::uint32_t kCorners = 8;
    constexpr float kWidestBevel = 0.49F;
    // Stays below half the shortest side, so that a flat part is left: a box of 1 by 2 by 3 gets
    // at most 0.49.
    bevel = std::min(bevel, kWidestBevel * std::min({size.x, size.y, size.z}));

    // Bit n of a corner's number is its side on axis n; it has one vertex for each face that meets there.
    Mesh mesh;
    for (std::uint32_t corner = 0; corner < kCorners; ++corner) {
        const Vec3 side = Vec3(corner & 1, (corner >> 1) & 1, corner >> 2) * 2.0F - 1.0F;
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal(0);
            normal[axis] = side[axis];
            mesh.vertices.push_back({.position = side * (size / 2.0F - bevel) + normal * bevel, .normal = normal});
        }
    }
    for (std::uint32_t corner = 0; corner < kCorners; ++corner) {
        const auto vertex = [corner](std::uint32_t bits, std::uint32_t axis) { return (corner | bits) * 3 + axis; };
        for (std::uint32_t axis = 0; axis < 3; ++axis) {
            const std::uint32_t u = (axis + 1) % 3;
            const std::uint32_t v = (axis + 2) % 3;
            const std::uint32_t both = 1U << u | 1U << v;
            // Takes each face once, from the corner whose bits for u and v are both 0.
            if ((corner & both) == 0) {
                AddOutwardFace(mesh,
                               {vertex(0, axis), vertex(1U << u, axis), vertex(both, axis), vertex(1U << v, axis)});
            }
            // Takes each of the twelve edges once, from its lower end. The strip reuses the
            // vertices of the two faces beside it, so its shading runs from one normal to the
            // other and the faces stay flat.
            if (bevel > 0 && (corner & 1U << axis) == 0) {
                AddOutwardFace(mesh, {vertex(0, u), vertex(0, v), vertex(1U << axis, v), vertex(1U << axis, u)});
            }
        }
        if (bevel > 0) {
            AddOutwardFace(mesh, {vertex(0, 0), vertex(0, 1), vertex(0, 2)});
        }
    }
    return mesh;
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, int sides, float bevel) {
    const float top = height / 2;
    // A radius of 0 removes the bevel too; profile points then coincide, and AddFace leaves out
    // the empty faces.
    bevel = std::min({bevel, bottomRadius, topRadius, top});
    const Vec2 profile[] = {{0, -top},
                            {bottomRadius - bevel, -top},
                            {bottomRadius, bevel - top},
                            {topRadius, top - bevel},
                            {topRadius - bevel, top},
                            {0, top}};
    return Lathe(profile, sides);
}

Mesh Sphere(Vec3 radii, int sides) {
    const int bands = std::max(2, sides / 2);
    std::vector<Vec2> profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = kPi * static_cast<float>(band) / static_cast<float>(bands);
        // The sine of kPi is not exactly 0 in floating point, but the top ring must close in a
        // point.
        profile.emplace_back(band == bands ? 0 : std::sin(angle), -std::cos(angle));
    }
    return Lathe(profile, sides).Smooth(180).Transform(Compose(Vec3(0), kNoRotation, radii));
}

Mesh Lathe(std::span<const Vec2> profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        for (Vec3& each : rings.emplace_back(Oval(Vec2(point.x), sides))) {
            // Turns the ring's axis from z to y without mirroring it. The profile has to run from
            // bottom to top for the faces to point outward.
            each = {each.x, point.y, -each.y};
        }
    }
    // Just wide enough to round an eight-sided barrel, but not a 45 degree bevel.
    constexpr float kBelowBevel = 44;
    constexpr int kFewestRoundSides = 8;
    // On a straight barrel neighbouring sides bend by 360 / sides: nine bend 40 degrees and are
    // smoothed at 44, while six bend 60 and stay flat. Eight bend 45, the same as a bevel, and
    // take the default crease instead.
    return Loft(rings, false).Smooth(sides == kFewestRoundSides ? kDefaultCrease : kBelowBevel);
}

Mesh Extrude(std::vector<Vec2> outline, float depth, float bevel) {
    // Inset cannot take repeated points, and a closing copy of the first point is one as well.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) {
        outline.pop_back();
    }
    if (outline.size() < 3) {
        throw std::invalid_argument("an outline needs three points");
    }
    if (SignedArea(outline) < 0) {
        std::ranges::reverse(outline);
    }
    const float half = depth / 2;
    bevel = std::min(bevel, half);
    // The rings run from back to front. With a bevel of half the depth the middle two coincide,
    // and the band between them is left out.
    const Ring rings[] = {Inset(outline, bevel, -half), Inset(outline, 0, bevel - half),
                          Inset(outline, 0, half - bevel), Inset(outline, bevel, half)};
    constexpr float kCurveCrease = 30;
    // Smoothed before the ends are added, so that these keep flat normals and a hard rim.
    Mesh mesh = Loft(rings, false).Smooth(kCurveCrease);
    const std::vector<std::size_t> corners = Triangulate(outline);
    for (std::size_t at = 0; at < corners.size(); at += 3) {
        mesh.AddFace({rings[3][corners[at]], rings[3][corners[at + 1]], rings[3][corners[at + 2]]});
        mesh.AddFace({rings[0][corners[at]], rings[0][corners[at + 2]], rings[0][corners[at + 1]]});
    }
    return mesh.Weld();
}

Mesh Tube(std::span<const Vec3> path, float startRadius, float endRadius, int sides) {
    if (path.size() < 2) {
        throw std::invalid_argument("a tube needs two points");
    }
    std::vector<Ring> rings;
    Vec3 up = kUp;
    const std::size_t last = path.size() - 1;
    for (std::size_t at = 0; at <= last; ++at) {
        // At either end of the path one of the two differences is zero, so the heading comes from
        // the only segment there.
        const Vec3 arriving = NormalizeOr(path[at] - path[at == 0 ? 0 : at - 1], Vec3(0));
        const Vec3 leaving = NormalizeOr(path[std::min(at + 1, last)] - path[at], Vec3(0));
        const Vec3 heading = NormalizeOr(arriving + leaving, kForward);
        constexpr float kParallel = 0.99F;
        if (std::abs(glm::dot(heading, up)) > kParallel) {
            // Cycling the axes gives a usable up again when the path runs along it: (0, 1, 0)
            // becomes (0, 0, 1).
            up = Vec3(up.z, up.x, up.y);
        }
        const Quat frame = LookRotation(heading, up);
        // Carried over to the next ring, so that the rings do not twist against each other along a
        // bend.
        up = frame * kUp;
        // Shared out by point number and not by length: radii of 1 and 3 over three points give 2
        // at the middle one.
        const float radius = glm::mix(startRadius, endRadius, static_cast<float>(at) / static_cast<float>(last));
        for (Vec3& point : rings.emplace_back(Oval(Vec2(radius), sides))) {
            point = path[at] + frame * point;
        }
    }
    constexpr float kTubeCrease = 75;
    // On a straight tube five sides bend 72 degrees and are smoothed, while four bend 90 and keep
    // their edges.
    return Loft(rings).Smooth(kTubeCrease);
}

Mesh Loft(std::span<const Ring> rings, bool caps) {
    if (rings.size() < 2) {
        throw std::invalid_argument("a loft needs two rings");
    }
    Mesh mesh;
    for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
        const Ring& from = rings[band];
        const Ring& to = rings[band + 1];
        for (std::size_t at = 0; at < from.size(); ++at) {
            const std::size_t next = (at + 1) % from.size();
            // Rings are matched by index, and at() throws if the next one has fewer points.
            mesh.AddFace({from[at], from[next], to.at(next), to.at(at)});
        }
    }
    if (caps) {
        // Both end rings face along the loft, so the first cap has to be turned round.
        mesh.Append(Cap(rings.front()).Flip()).Append(Cap(rings.back()));
    }
    return mesh;
}

Mesh Cap(const Ring& ring) {
    Mesh mesh;
    // AddFace makes a fan from the first point, so the ring must be convex.
    mesh.AddFace(ring);
    return mesh;
}

Ring Oval(Vec2 radii, int sides, float squareness) {
    if (sides < 3) {
        throw std::invalid_argument("a round shape needs three sides");
    }
    const auto bulge = [squareness](float value) {
        // A squareness of 2 gives the exponent 1 and a true ellipse; 4 raises 0.707 to 0.841,
        // which pushes the corners out. The sign is put back afterwards, because pow gives NaN for
        // a negative base with a fractional exponent.
        return std::copysign(std::pow(std::abs(value), 2 / squareness), value);
    };
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        // Half a step from the y axis, so that the ring is the same left and right and has a flat top.
        const float angle = 2 * kPi * (static_cast<float>(side) + 0.5F) / static_cast<float>(sides);
        ring.emplace_back(-radii.x * bulge(std::sin(angle)), radii.y * bulge(std::cos(angle)), 0);
    }
    return ring;
}

} // namespace corvane::art
