#pragma once

#include "art/core/maths.h"

#include <optional>
#include <span>
#include <vector>

namespace corvane::art::maps {

/// An upright box.
struct Extent {
    Vec3 min{1e9F};
    Vec3 max{-1e9F};

    /// The box that has these two points as opposite corners.
    static Extent Between(Vec3 a, Vec3 b);

    void Include(Vec3 point);
    Extent Grown(float margin) const { return {min - margin, max + margin}; }
    bool Contains(Vec3 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Extent& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    Vec3 center() const { return (min + max) / 2.F; }
    Vec3 size() const { return max - min; }
};

/// A flat convex polygon; cross(b - a, c - a) points out of its front.
struct Facet {
    std::vector<Vec3> corners;
    Vec3 normal{};
};

using Outline = std::vector<Vec3>;

/// The plan of a box at a height, `reach` wider on every side.
Outline Rectangle(const Extent& plan, float y, float reach);

/// A convex body, the one thing that maps are built from. It can tell what it hides and what it shades.
class Solid {
public:
    /// Skins a stack of rings that have the same number of points, and closes both ends.
    static Solid Loft(std::span<const Outline> rings);
    static Solid Box(const Extent& extent);
    /// A box with its upright and upper edges cut off.
    static Solid BevelledBox(const Extent& extent, float bevel);
    /// A convex outline, swept along a line.
    static Solid Prism(const Outline& outline, Vec3 sweep);
    /// A cylinder or cone between two points.
    static Solid Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides);
    /// An ellipsoid, or its upper half.
    static Solid Ball(const Extent& extent, int sides, bool dome);
    /// A boulder that roughly fills a box.
    static Solid Rock(const Extent& extent, float taper, unsigned seed);
    /// A polygon without thickness, seen from both sides.
    static Solid Sheet(const Outline& outline);

    Solid Transformed(const Mat4& transform) const;

    bool Contains(Vec3 point) const;
    /// How far a ray travels before it enters the body, if it does within `reach`.
    std::optional<float> Hit(Vec3 from, Vec3 direction, float reach) const;

    const std::vector<Facet>& facets() const { return facets_; }
    const Extent& extent() const { return extent_; }

private:
    void AddFacet(const Outline& corners);
    void AddSide(const Outline& quad);
    void Finish();

    std::vector<Facet> facets_;
    std::vector<Vec4> planes_;
    Extent extent_;
};

} // namespace corvane::art::maps
