#include "engine/physics/capsule_mover.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace corvane::physics {
namespace {

/// Lengths below this are rounding.
constexpr float kNegligible = 1e-5f;
/// A clearance that counts as touching.
constexpr float kTouching = 1e-4f;
/// An overlap that is mended; far less than the gap, so the shapes themselves never meet.
constexpr float kSunken = 1e-3f;
/// A path that nears a surface at less than this rate runs along it.
constexpr float kGrazing = 1e-3f;
constexpr int kMaxApproaches = 16;
constexpr int kMaxSlides = 4;
constexpr int kMaxPushes = 4;
constexpr int kMaxStrides = 64;
/// The longest stride, in radii: short enough to find each stair.
constexpr float kStride = 0.5f;
/// A fall that gets less than this share of its way is wedged between two slopes.
constexpr float kWedged = 0.02f;
/// Far more than rounding can take off a distance at the size of a map, so that what the bounds turn away the exact
/// measure would have turned away too.
constexpr float kBoundsSlack = 1e-3f;

Vec3 Level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

Vec3 AlongPlane(Vec3 motion, Vec3 normal) {
    return motion - normal * std::min(glm::dot(motion, normal), 0.0f);
}

/// The normal of an upright wall that stands where this surface is.
Vec3 AsWall(Vec3 normal) {
    const float length = glm::length(Level(normal));
    return length > kNegligible ? Level(normal) / length : normal;
}

} // namespace

CapsuleMover::CapsuleMover(const WalkingCapsule& capsule, std::span<const Obstacle> obstacles)
    : capsule_(capsule), obstacles_(obstacles) {
    // Kept, so that a move allocates nothing once the longest list of obstacles has been met. A thread's movers follow
    // one another: each lives for one move, and a second made while one lives would take its slots.
    thread_local std::vector<Measured> measured;
    measured.assign(obstacles.size(), Measured{});
    measured_ = measured;
}

CapsuleMover::Result CapsuleMover::Move(Vec3 feet, Vec3 motion) const {
    // A slow frame is cut into the strides that fast frames would have made.
    const float wanted = std::ceil(glm::length(Level(motion)) / (capsule_.radius * kStride));
    const int strides = static_cast<int>(std::clamp(wanted, 1.0f, static_cast<float>(kMaxStrides)));
    Result result{PushOut(feet)};
    for (int i = 0; i < strides; ++i)
        result = Stride(result.feet, motion / static_cast<float>(strides));
    return result;
}

CapsuleMover::Contact CapsuleMover::Measure(Vec3 feet, const Obstacle& obstacle) const {
    // The same place to the bit gives the same measure: the push out of an overlap and the search for the ground that
    // follows it start where the other did, and so does a slide that follows the ground found.
    Measured& last = measured_[static_cast<std::size_t>(&obstacle - obstacles_.data())];
    if (!last.isKnown || std::memcmp(&last.feet, &feet, sizeof feet) != 0)
        last = {feet, MeasureAfresh(feet, obstacle), true};
    return last.contact;
}

CapsuleMover::Contact CapsuleMover::MeasureAfresh(Vec3 feet, const Obstacle& obstacle) const {
    const geometry::Segment axis{feet + kUp * capsule_.radius, feet + kUp * (capsule_.height - capsule_.radius)};
    const geometry::NearestPoints nearest = obstacle.Nearest(axis);
    const Vec3 apart = nearest.onFirst - nearest.onSecond;
    const float distance = glm::length(apart);
    const float needed = capsule_.radius + obstacle.radius + kGap;
    if (distance > kTouching)
        return {distance - needed, apart / distance, nearest.onSecond + apart / distance * obstacle.radius};
    if (obstacle.radius > 0)
        return {-needed, kUp, nearest.onSecond};

    // The axis pierces the triangle: the way out is to the side that holds more of the capsule.
    const float middle = glm::dot((axis.from + axis.to) * 0.5f - obstacle.corners.a, obstacle.normal);
    const Vec3 normal = middle >= 0 ? obstacle.normal : -obstacle.normal;
    const float deepest =
        std::min(glm::dot(axis.from - obstacle.corners.a, normal), glm::dot(axis.to - obstacle.corners.a, normal));
    return {deepest - needed, normal, nearest.onSecond};
}

bool CapsuleMover::IsFloor(const Obstacle& obstacle, const Contact& contact) const {
    if (contact.normal.y >= capsule_.floorNormalY)
        return true;
    // The edge of a floor carries too, as long as it is no more than a step up the capsule's round foot.
    const float heightOnCapsule = capsule_.radius * (1 - contact.normal.y);
    return std::abs(obstacle.normal.y) >= capsule_.floorNormalY && contact.normal.y > kGrazing &&
           heightOnCapsule <= capsule_.stepHeight;
}

bool CapsuleMover::IsOutOfReach(Vec3 feet, float reach, const Obstacle& obstacle) const {
    // The axis and the obstacle are no nearer than their bounds, and a sweep that starts further away than its reach,
    // plus both radii and the gap, ends before the first approach (the closing rate is at most one).
    const Vec3 low = feet + kUp * capsule_.radius;
    const Vec3 high = feet + kUp * (capsule_.height - capsule_.radius);
    const Vec3 apart = glm::max(glm::max(obstacle.bounds.min - high, low - obstacle.bounds.max), Vec3{0});
    const float far = reach + capsule_.radius + obstacle.radius + kGap + kBoundsSlack;
    return glm::dot(apart, apart) > far * far;
}

std::optional<CapsuleMover::Hit> CapsuleMover::SweepOne(Vec3 feet, Vec3 direction, float reach,
                                                        const Obstacle& obstacle) const {
    // The clearance of two convex shapes is convex along a line, so following its slope can never overshoot.
    float distance = 0;
    for (int approach = 1;; ++approach) {
        const Contact contact = Measure(feet + direction * distance, obstacle);
        const float closing = -glm::dot(direction, contact.normal);
        if (closing < kGrazing)
            return std::nullopt;
        const float next = distance + std::max(contact.clearance, 0.0f) / closing;
        if (next > reach)
            return std::nullopt;
        if (contact.clearance < kTouching || approach == kMaxApproaches)
            return Hit{next, contact, IsFloor(obstacle, contact)};
        distance = next;
    }
}

std::optional<CapsuleMover::Hit> CapsuleMover::Sweep(Vec3 feet, Vec3 direction, float reach) const {
    std::optional<Hit> first;
    std::optional<Hit> firstFloor;
    for (const Obstacle& obstacle : obstacles_) {
        const float limit = first ? std::min(reach, first->distance + kSunken) : reach;
        if (IsOutOfReach(feet, limit, obstacle))
            continue;
        const std::optional<Hit> hit = SweepOne(feet, direction, limit, obstacle);
        if (hit && (!first || hit->distance < first->distance))
            first = hit;
        if (hit && hit->isFloor && (!firstFloor || hit->distance < firstFloor->distance))
            firstFloor = hit;
    }
    // A stair's edge belongs to its tread and its riser alike, and the foot of a slope to the ground as well.
    if (direction == -kUp && firstFloor && firstFloor->distance < first->distance + kSunken)
        return Hit{first->distance, firstFloor->contact, true};
    return first;
}

std::optional<CapsuleMover::Footing> CapsuleMover::FindFooting(Vec3 feet, float depth) const {
    const std::optional<Hit> hit = Sweep(feet, -kUp, depth);
    if (!hit || !hit->isFloor)
        return std::nullopt;
    return Footing{feet - kUp * hit->distance, hit->contact.point.y};
}

/// Moves until something is in the way, lets `deflect` turn what is left of the motion, and goes on.
template <class Deflect>
Vec3 CapsuleMover::Slide(Vec3 feet, Vec3 motion, Deflect deflect) const {
    const Vec3 wanted = motion;
    std::optional<Vec3> lastNormal;
    for (int slide = 0; slide < kMaxSlides; ++slide) {
        const float reach = glm::length(motion);
        if (reach < kNegligible)
            break;
        const std::optional<Hit> hit = Sweep(feet, motion / reach, reach);
        if (!hit)
            return feet + motion;
        const Vec3 travelled = motion * (hit->distance / reach);
        feet += travelled;
        motion -= travelled;

        const Vec3 normal = deflect(motion, *hit);
        if (lastNormal && glm::dot(motion, *lastNormal) < 0) {
            const Vec3 crease = glm::cross(normal, *lastNormal);
            const float squaredLength = glm::dot(crease, crease);
            if (squaredLength > kNegligible)
                motion = crease * (glm::dot(motion, crease) / squaredLength);
        }
        // Turning back is what makes a character tremble in a corner.
        if (glm::dot(motion, wanted) <= 0)
            break;
        lastNormal = normal;
    }
    return feet;
}

Vec3 CapsuleMover::SlideFreely(Vec3 feet, Vec3 motion) const {
    return Slide(feet, motion, [](Vec3& rest, const Hit& hit) {
        rest = AlongPlane(rest, hit.contact.normal);
        return hit.contact.normal;
    });
}

/// Keeps its speed over the ground up any slope that it can stand on, and takes everything else for a wall.
Vec3 CapsuleMover::SlideLevel(Vec3 feet, Vec3 motion) const {
    return Slide(feet, motion, [this](Vec3& rest, const Hit& hit) {
        const Vec3 normal = hit.contact.normal;
        if (normal.y >= capsule_.floorNormalY) {
            rest.y = -glm::dot(Level(rest), normal) / normal.y;
            return normal;
        }
        rest = AlongPlane(Level(rest), AsWall(normal));
        return AsWall(normal);
    });
}

Vec3 CapsuleMover::PushOut(Vec3 feet) const {
    for (int push = 0; push < kMaxPushes; ++push) {
        Contact deepest;
        for (const Obstacle& obstacle : obstacles_) {
            // Only an overlap counts, and none is possible beyond the bounds.
            const Contact contact =
                obstacle.yields || IsOutOfReach(feet, 0, obstacle) ? Contact{} : Measure(feet, obstacle);
            if (contact.clearance < deepest.clearance)
                deepest = contact;
        }
        if (deepest.clearance > -kSunken)
            break;
        // Out of a floor the way is straight up, or standing on a slope would creep downhill.
        const Vec3 way = deepest.normal.y >= capsule_.floorNormalY ? kUp / deepest.normal.y : deepest.normal;
        // The push is swept like any move, so a low ceiling cannot press the capsule through the floor.
        feet = SlideFreely(feet, way * -deepest.clearance);
    }
    return feet;
}

std::optional<CapsuleMover::Footing> CapsuleMover::StepUp(const Footing& from, Vec3 motion) const {
    const float highest = from.level + capsule_.stepHeight + kSunken;
    const float wantedLift = highest + kGap - from.feet.y;
    const std::optional<Hit> ceiling = Sweep(from.feet, kUp, wantedLift);
    const float lift = ceiling ? ceiling->distance : wantedLift;

    // Lifted, the round foot can overhang something too high to step on. The second try goes along that thing,
    // and a hair away from it, so as not to graze its edge on the way down.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Vec3 above = SlideLevel(from.feet + kUp * lift, motion);
        const std::optional<Hit> below = Sweep(above, -kUp, lift + capsule_.stepHeight);
        if (!below)
            break;
        if (below->isFloor && below->contact.point.y <= highest)
            return Footing{above - kUp * below->distance, below->contact.point.y};
        const Vec3 wall = AsWall(below->contact.normal);
        motion = AlongPlane(motion, wall) + wall * kSunken;
    }
    return std::nullopt;
}

CapsuleMover::Result CapsuleMover::Walk(const Footing& from, Vec3 motion) const {
    const float reach = glm::length(motion);
    if (reach < kNegligible)
        return {from.feet, true};
    const auto progress = [&](Vec3 feet) { return glm::dot(feet - from.feet, motion) / reach; };

    const Vec3 slid = SlideLevel(from.feet, motion);
    if (progress(slid) < reach - kNegligible) {
        const std::optional<Footing> step = StepUp(from, motion);
        if (step && progress(step->feet) > progress(slid) + kNegligible)
            return {step->feet, true};
    }
    const std::optional<Footing> ground = FindFooting(slid, capsule_.stepHeight + capsule_.groundTolerance);
    return {ground ? ground->feet : slid, ground.has_value()};
}

CapsuleMover::Result CapsuleMover::Fall(Vec3 feet, float depth) const {
    bool landed = false;
    const Vec3 end = Slide(feet, -kUp * depth, [&](Vec3& rest, const Hit& hit) {
        landed = hit.isFloor;
        rest = landed ? Vec3(0) : AlongPlane(rest, hit.contact.normal);
        return hit.contact.normal;
    });
    // Wedged counts as standing, or the player could never jump out again.
    const bool wedged = depth > kSunken && feet.y - end.y < depth * kWedged;
    return {end, landed || wedged};
}

CapsuleMover::Result CapsuleMover::Stride(Vec3 feet, Vec3 motion) const {
    if (motion.y > 0)
        return {SlideLevel(SlideFreely(feet, kUp * motion.y), Level(motion))};

    const std::optional<Footing> ground = FindFooting(feet, capsule_.groundTolerance);
    const Result moved = ground ? Walk(*ground, Level(motion)) : Result{SlideLevel(feet, Level(motion))};
    return moved.grounded ? moved : Fall(moved.feet, -motion.y);
}

} // namespace corvane::physics
