/*
 * Sorts the opaque solids of a scenery into a grid over its plan, then uses it to tell whether a
 * point is buried, how closed in it is and how much lamplight it gets. One list per cell holds the
 * solids that reach into it, for burial; another holds the bulkier ones within shading distance,
 * for occlusion and lamps. Thus a query looks into a single cell. The grid keeps pointers into the
 * scenery's pieces and knows `own` by its address, so the scenery must outlive it and its pieces
 * must stay where they are.
 */
#include "art/map/surroundings.h"

#include <algorithm>
#include <array>

namespace corvane::art::maps {
namespace {

constexpr float kCellSize = 2;
constexpr float kMargin = 12;
/// Nothing farther away shades a point.
constexpr float kReach = 5;
constexpr std::size_t kRayCount = 28;

/// Spread over the half space above +z, more densely towards z, as light counts.
const std::array<Vec3, kRayCount> kRays = [] {
    constexpr float kGoldenAngle = 2.399963F;
    std::array<Vec3, kRayCount> rays{};
    float number = 0.5F;
    for (Vec3& ray : rays) {
        // The square root spreads the rays evenly over the disc below the half sphere, which
        // weights them by their cosine, so a plain average will do later. They run from nearly
        // upright (z = 0.99) to nearly level (z = 0.13).
        const float radius = std::sqrt(number / kRayCount);
        ray = {radius * std::cos(number * kGoldenAngle), radius * std::sin(number * kGoldenAngle),
               std::sqrt(1 - radius * radius)};
        ++number;
    }
    return rays;
}();

/// Poles and wires would only speckle a surface that is sampled once a metre.
bool CastsShade(const Solid& solid) {
    constexpr float kSlimmest = 0.3F;
    const Vec3 size = solid.extent().size();
    // At least two sides must exceed the limit: a wall of 4 by 3 by 0.1 counts, a pole of 0.2 by 3
    // by 0.2 does not.
    return (size.x > kSlimmest) + (size.y > kSlimmest) + (size.z > kSlimmest) >= 2;
}

// Cheap test before any ray is cast. The box must come within kReach, and its farthest corner
// along the normal must lie in front of the surface: for a floor at y = 0, a box from -2 to 0
// gives a `front` of 0 and is passed over.
bool CanShade(const Extent& extent, Vec3 point, Vec3 normal) {
    const Vec3 away = glm::clamp(point, extent.min, extent.max) - point;
    const float front = glm::dot(extent.center() - point, normal) + glm::dot(extent.size(), glm::abs(normal)) / 2;
    return front > 0 && glm::dot(away, away) < kReach * kReach;
}

/// The rays from one point, axis by axis, so that a box is tested against all of them at once.
struct RayFan {
    std::array<Vec3, kRayCount> directions{};
    std::array<std::array<float, kRayCount>, 3> inverses{};
    std::array<float, kRayCount> lengths{};

    explicit RayFan(Vec3 normal) {
        constexpr float kNeverZero = 1e-6F;
        // An up vector nearly parallel to the normal would not settle the frame, so floors and
        // ceilings use another.
        const Quat frame = LookRotation(normal, std::abs(normal.y) > 0.9F ? kForward : kUp);
        for (std::size_t ray = 0; ray < kRayCount; ++ray) {
            directions[ray] = frame * kRays[ray];
            for (int axis = 0; axis < 3; ++axis) {
                // Without the nudge a component of 0 would give an infinite inverse, and NaN once
                // multiplied by a box side at distance 0.
                inverses[static_cast<std::size_t>(axis)][ray] = 1 / (directions[ray][axis] + kNeverZero);
            }
        }
        lengths.fill(kReach);
    }

    // Tests the solid's box against the whole fan first, and calls Hit for the rays that pass.
    // Since `leaves` starts from the present lengths, a ray can only get shorter, and the order of
    // the solids does not matter.
    void StopAt(const Solid& solid, Vec3 origin) {
        std::array<float, kRayCount> enters{};
        std::array<float, kRayCount> leaves = lengths;
        for (int axis = 0; axis < 3; ++axis) {
            const float low = solid.extent().min[axis] - origin[axis];
            const float high = solid.extent().max[axis] - origin[axis];
            const auto& inverse = inverses[static_cast<std::size_t>(axis)];
            for (std::size_t ray = 0; ray < kRayCount; ++ray) {
                enters[ray] = std::max(enters[ray], std::min(low * inverse[ray], high * inverse[ray]));
                leaves[ray] = std::min(leaves[ray], std::max(low * inverse[ray], high * inverse[ray]));
            }
        }
        for (std::size_t ray = 0; ray < kRayCount; ++ray) {
            if (enters[ray] <= leaves[ray]) {
                lengths[ray] = solid.Hit(origin, directions[ray], lengths[ray]).value_or(lengths[ray]);
            }
        }
    }
};

} // namespace

// The sizes build on each other, so the members have to stay declared in this order. The extra 1
// makes up for the fraction that the conversion to whole cells cuts off.
Surroundings::Surroundings(const Scenery& scenery)
    : scenery_(scenery), area_(scenery.bounds.Grown(kMargin)),
      count_(glm::ivec2(Vec2(area_.size().x, area_.size().z) / kCellSize) + 1),
      within_(static_cast<std::size_t>(count_.x * count_.y)), near_(within_.size()) {
    const auto enter = [this](std::vector<Solids>& cells, const Solid& solid, float margin) {
        const glm::ivec2 low = cell(solid.extent().min - margin);
        const glm::ivec2 high = cell(solid.extent().max + margin);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                cells[index({x, y})].push_back(&solid);
            }
        }
    };
    for (const Piece& piece : scenery.pieces) {
        if (piece.visible() && !piece.paint.surface->has("blend")) {
            enter(within_, piece.solid, 0);
            if (CastsShade(piece.solid)) {
                // Entered with a margin of kReach, so that the one cell a point falls in already
                // lists the solids that can shade it.
                enter(near_, piece.solid, kReach);
            }
        }
    }
}

// With the area starting at -12, an x of 3.5 gives 15.5 / 2 = 7.75 and so cell 7. Points outside
// are clamped to the border cells, as are the solids there, so the index stays in range.
glm::ivec2 Surroundings::cell(Vec3 point) const {
    const Vec3 offset = (point - area_.min) / kCellSize;
    return glm::clamp(glm::ivec2(offset.x, offset.z), glm::ivec2(0), count_ - 1);
}

bool Surroundings::IsBuried(Vec3 point, const Solid& own) const {
    return std::ranges::any_of(within_[index(cell(point))],
                               [&](const Solid* solid) { return solid != &own && solid->Contains(point); });
}

float Surroundings::Occlusion(Vec3 point, Vec3 normal, const Solid& own) const {
    RayFan fan(normal);
    for (const Solid* solid : near_[index(cell(point))]) {
        if (solid != &own && CanShade(solid->extent(), point, normal)) {
            fan.StopAt(*solid, point);
        }
    }
    float sum = 0;
    for (const float length : fan.lengths) {
        // A ray that was not stopped adds 0, and one stopped at once adds 1. If 14 of the 28 stop
        // after 1 unit, each adds 0.8 and the result is 0.4.
        sum += 1 - length / kReach;
    }
    return sum / kRayCount;
}

Vec3 Surroundings::LampLight(Vec3 point, Vec3 normal, const Solid& own) const {
    // The share of a lamp's light that arrives by bouncing, whichever way the surface is turned.
    constexpr float kBounced = 0.35F;
    Vec3 light(0);
    for (const Lamp& lamp : scenery_.lamps) {
        const float distance = glm::distance(point, lamp.position);
        // A distance of 0 has no direction and would divide by zero.
        if (distance >= lamp.range || distance <= 0) {
            continue;
        }
        const Vec3 direction = (lamp.position - point) / distance;
        const Extent between = Extent::Between(point, lamp.position);
        // Looks in the cell under the midpoint, which covers the whole way to lamps up to twice
        // kReach away. A solid that contains the lamp is ignored, or a lamp's own casing would put
        // it out.
        const bool hidden = std::ranges::any_of(near_[index(cell(between.center()))], [&](const Solid* solid) {
            return solid != &own && solid->extent().Overlaps(between) && !solid->Contains(lamp.position) &&
                   solid->Hit(point, direction, distance);
        });
        if (const float facing = glm::dot(normal, direction); !hidden && facing > 0) {
            // With a facing of 0.5 at half the range, the factors are 0.675 and 0.5, so about a
            // third of the colour arrives.
            light +=
                lamp.color * glm::mix(kBounced, 1.F, facing) * glm::smoothstep(0.F, 1.F, 1 - distance / lamp.range);
        }
    }
    return light;
}

} // namespace corvane::art::maps
