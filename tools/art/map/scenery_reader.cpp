/*
 * Turns the lines of a map into a Scenery. BuildLines finds a builder for each line by its keyword
 * and hands it a Site, which carries the placement and role in force and appends to the shared
 * scenery; groups call BuildLines again with a moved Site. The bounds must be set before that,
 * since some builders read them. Once the lines are built, ReadScenery walls the map in, turns the
 * individual spawns and finally decides which dressings stay.
 */
#include "art/map/scenery_reader.h"

#include "art/core/hash.h"
#include "art/map/buildings.h"
#include "art/map/fixtures.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

namespace corvane::art::maps {
namespace {

// Both the number of places a 'red' or 'blue' line fills and the exact number ReadScenery demands,
// so a second line of the same team fails the map.
constexpr std::size_t kTeamSize = 8;
constexpr std::size_t kRoomSize = 16;

// Declared ahead because BuildGroup calls it, while it needs the table that names BuildGroup.
void BuildLines(const Statement& block, const Site& site);

Paint PaintOf(const Statement& line, const Site& site) {
    return site.paint(line, line.name());
}

int SidesOf(const Statement& line) {
    const int sides = line.integer("sides", 8);
    if (sides < 3) {
        line.Fail("sides= should be at least 3");
    }
    return sides;
}

// A rot without a comma is a turn about the upright axis alone: "90" becomes the angles 0, 90, 0.
// With commas it is read as all three angles.
Mat4 PlacementOf(const Statement& line) {
    const bool yawOnly = line.text("rot", "0").find(',') == std::string::npos;
    const Vec3 angles = yawOnly ? Vec3(0, line.number("rot", 0), 0) : line.vec3("rot");
    return Compose(ToPoint(line, line.text("at", "0,0")), Euler(angles), line.vec3("scale", Vec3(1)));
}

void BuildGroup(const Statement& line, const Site& site) {
    line.Allow({"at", "rot", "scale"});
    BuildLines(line, site.Moved(PlacementOf(line)));
}

// The role is only a default for the lines inside: one with the word 'hull' still becomes a hull.
void BuildDecor(const Statement& line, const Site& site) {
    BuildGroup(line, site.As(Role::Decor));
}

// A taper takes precedence, and a bevel on the same line then has no effect.
void BuildBox(const Statement& line, const Site& site) {
    line.Allow({"bevel", "taper"});
    const Extent box = ExtentOf(line);
    if (line.has("taper")) {
        const Vec2 taper = line.vec2("taper");
        // The share scales the outline about the box's centre. For x from 0 to 4 and a taper of
        // 0.5 the top runs from 1 to 3. Both levels list their corners in the same order, so that
        // corner matches corner in the loft.
        const auto level = [&](float y, Vec2 share) {
            const Vec3 middle{box.center().x, y, box.center().z};
            const Vec3 x{box.size().x * share.x / 2, 0, 0};
            const Vec3 z{0, 0, box.size().z * share.y / 2};
            return Outline{middle - x - z, middle + x - z, middle + x + z, middle - x + z};
        };
        site.Add(Solid::Loft(std::array{level(box.min.y, Vec2(1)), level(box.max.y, taper)}), PaintOf(line, site));
    } else {
        site.Add(line.has("bevel") ? Solid::BevelledBox(box, line.number("bevel")) : Solid::Box(box),
                 PaintOf(line, site));
    }
}

void BuildFloor(const Statement& line, const Site& site) {
    // Corners written as two numbers both lie at height 0, so without this the floor would have no
    // height at all.
    constexpr float kThickness = 0.03F;
    // An upright edge would lie in its own shade and draw a black line round the floor.
    constexpr float kSlope = 0.12F;
    const Extent area = ExtentOf(line);
    site.Add(Solid::Loft(std::array{Rectangle(area, area.min.y, kSlope), Rectangle(area, area.max.y + kThickness, 0)}),
             PaintOf(line, site));
}

// The same body is both a visible piece without collision and a trigger. AddBox leaves out a body
// without depth, so the corners need different heights for the water to be seen.
void BuildWater(const Statement& line, const Site& site) {
    const Extent body = ExtentOf(line);
    site.As(Role::Decor).AddBox(body.min, body.max, PaintOf(line, site));
    site.AddVolume("Sea", body);
}

/// Lays land or sea all round the bounds, out to where the fog hides its edge.
void BuildHorizon(const Statement& line, const Site& site) {
    // The bounds are expected to lie within this distance of the origin on all sides.
    constexpr float kReach = 260;
    line.Allow({"y"});
    const Extent& inner = site.scenery().bounds;
    const float top = line.number("y", 0);
    // The bounds are in the map's space, but AddBox applies the site's placement, so the slabs
    // only meet the bounds if the line is not inside a moved group.
    const auto slab = [&](float west, float south, float east, float north) {
        site.As(Role::Decor).AddBox({west, top - 1, south}, {east, top, north}, PaintOf(line, site));
    };
    // The first two slabs take the full width and the other two just fill the gap between them, so
    // none overlap. With bounds from -50 to 50, the third covers x from -260 to -50 and z from -50
    // to 50.
    slab(-kReach, -kReach, kReach, inner.min.z);
    slab(-kReach, inner.max.z, kReach, kReach);
    slab(-kReach, inner.min.z, inner.min.x, inner.max.z);
    slab(inner.max.x, inner.min.z, kReach, inner.max.z);
}

void BuildTube(const Statement& line, const Site& site) {
    constexpr int kRoundFrom = 7;
    line.Allow({"radius", "sides"});
    const std::vector<Vec3> path = PointsOf(line, 2);
    const Vec2 radius = line.vec2("radius");
    // Goes by the point's index, not by length along the path: a radius of 2,1 over three points
    // gives 2, 1.5 and 1. PointsOf guarantees two points, so the divisor is at least 1.
    const auto radiusAt = [&](std::size_t point) {
        return glm::mix(radius.x, radius.y, static_cast<float>(point) / static_cast<float>(path.size() - 1));
    };
    // Each stretch is a piece of its own, and neighbours agree on the radius where they meet.
    for (std::size_t i = 1; i < path.size(); ++i) {
        site.Add(Solid::Tube(path[i - 1], path[i], radiusAt(i - 1), radiusAt(i), SidesOf(line)), PaintOf(line, site),
                 SidesOf(line) >= kRoundFrom);
    }
}

void BuildBall(const Statement& line, const Site& site) {
    line.Allow({"sides"});
    site.Add(Solid::Ball(ExtentOf(line), SidesOf(line), line.keyword == "dome"), PaintOf(line, site), true);
}

void BuildRock(const Statement& line, const Site& site) {
    line.Allow({"taper"});
    const Extent extent = ExtentOf(line);
    // Seeded by its place in the map, so that no two uses of a part look alike.
    const Vec3 place = site.place(extent.min);
    // Rounding to one decimal keeps the seed steady under tiny differences in the sums. Height is
    // left out, so rocks at the same x and z share a seed.
    const auto seed = static_cast<unsigned>(Hash(fmt::format("{:.1f},{:.1f}", place.x, place.z)));
    site.Add(Solid::Rock(extent, line.number("taper", 0.5F), seed), PaintOf(line, site));
}

void BuildPrism(const Statement& line, const Site& site) {
    line.Allow({"sweep"});
    site.Add(Solid::Prism(PointsOf(line, 3), line.vec3("sweep")), PaintOf(line, site));
}

void BuildSheet(const Statement& line, const Site& site) {
    line.Allow({});
    site.As(Role::Decor).Add(Solid::Sheet(PointsOf(line, 3)), PaintOf(line, site));
}

void BuildBarrier(const Statement& line, const Site& site) {
    // The empty paint has a null surface, so code that follows a piece's surface has to leave
    // barriers out.
    site.As(Role::Barrier).Add(Solid::Box(ExtentOf(line)), {});
}

void BuildLamp(const Statement& line, const Site& site) {
    line.Allow({"color", "range"});
    // The position follows the site's placement, but the range is taken as written, even in a
    // scaled group.
    site.scenery().lamps.push_back({site.place(PointsOf(line, 1)[0]), line.color("color"), line.number("range")});
}

void BuildObject(const Statement& line, const Site& site) {
    line.Allow({"at", "rot"});
    // A pose holds a position and a yaw, so any tilt in rot is lost.
    site.scenery().objects.push_back({line.word(0), line.word(1), site.Moved(PlacementOf(line)).pose({})});
}

/// Two ranks of four, filled from the middle of the front one.
void BuildTeam(const Statement& line, const Site& site) {
    constexpr std::array<Vec2, kTeamSize> kFormation{
        {{-1, 1}, {1, 1}, {-3, 1}, {3, 1}, {-1, -1}, {1, -1}, {-3, -1}, {3, -1}}};
    line.Allow({"at", "rot"});
    auto& spawns = line.keyword == "red" ? site.scenery().redSpawns : site.scenery().blueSpawns;
    // With at=10,20 and no turn, the first place, -1,1, becomes x 9 and z 21.
    for (const Vec2& place : kFormation) {
        spawns.push_back(site.Moved(PlacementOf(line)).pose({place.x, 0, place.y}));
    }
}

void BuildSpawns(const Statement& line, const Site& site) {
    for (const Vec3& point : PointsOf(line, 1)) {
        // The yaw is provisional, as FaceTheLongestView normally replaces it.
        site.scenery().individualSpawns.push_back(site.pose(point));
    }
}

// For lines that add nothing to the scenery, such as the sun and environment that TakeMapPicture
// reads. Without an entry in the table they would be refused as unknown.
void BuildNothing(const Statement&, const Site&) {}

const std::map<std::string, void (*)(const Statement&, const Site&), std::less<>> kBuilders{
    {"group", BuildGroup},     {"decor", BuildDecor},     {"box", BuildBox},     {"floor", BuildFloor},
    {"water", BuildWater},     {"horizon", BuildHorizon}, {"tube", BuildTube},   {"ball", BuildBall},
    {"dome", BuildBall},       {"rock", BuildRock},       {"prism", BuildPrism}, {"sheet", BuildSheet},
    {"barrier", BuildBarrier}, {"wall", BuildWall},       {"house", BuildHouse}, {"block", BuildBlock},
    {"roof", BuildRoof},       {"stairs", BuildStairs},   {"ramp", BuildRamp},   {"ladder", BuildLadder},
    {"rail", BuildRail},       {"lamp", BuildLamp},       {"red", BuildTeam},    {"blue", BuildTeam},
    {"spawns", BuildSpawns},   {"object", BuildObject},   {"sun", BuildNothing}, {"environment", BuildNothing},
    {"picture", BuildNothing}, {"bake", BuildNothing}};

void BuildLines(const Statement& block, const Site& site) {
    for (const Statement& line : block.children) {
        const auto builder = kBuilders.find(line.keyword);
        if (builder == kBuilders.end()) {
            line.Fail(fmt::format("a map has no '{}'", line.keyword));
        }
        // A word on the line overrides the role passed down from outside, and 'decor' wins if both
        // words are present.
        builder->second(line, line.hasWord("decor")  ? site.As(Role::Decor)
                              : line.hasWord("hull") ? site.As(Role::Hull)
                                                     : site);
    }
}

// Four barriers round the bounds, open above. Each runs the full outer length of its side, so they
// overlap at the corners and leave no gap. The site must be unmoved, as the bounds are in the
// map's space.
void WallIn(const Site& site) {
    constexpr float kThickness = 2;
    constexpr float kHeight = 40;
    const Extent& inner = site.scenery().bounds;
    Extent outer = inner.Grown(kThickness);
    outer.max.y = kHeight;
    const Site barrier = site.As(Role::Barrier);
    barrier.AddBox(outer.min, {inner.min.x, kHeight, outer.max.z}, {});
    barrier.AddBox(outer.min, {outer.max.x, kHeight, inner.min.z}, {});
    barrier.AddBox({inner.max.x, outer.min.y, outer.min.z}, outer.max, {});
    barrier.AddBox({outer.min.x, outer.min.y, inner.max.z}, outer.max, {});
}

/// Keeps the dressings that have room and that look into the map or stand near it.
void Dress(Scenery& scenery, std::vector<Dressing>& dressings) {
    // Kept apart until the loop ends, so dressings are tested against the map's own pieces and
    // never block one another.
    std::vector<Piece> kept;
    for (Dressing& dressing : dressings) {
        const bool blocked = std::ranges::any_of(scenery.pieces, [&](const Piece& piece) {
            // Barriers are ignored, or the walls from WallIn would reject dressings at the edge of
            // the map.
            return piece.role != Role::Barrier && piece.solid.extent().Overlaps(dressing.room);
        });
        // Taking the height of the bounds' centre leaves only x and z to matter in both tests
        // below.
        const Vec3 foot{dressing.room.center().x, scenery.bounds.center().y, dressing.room.center().z};
        // Points from the first piece into the room before it, so a dressing needs at least one
        // piece. With the map centred on 0, a room at x 60 and its first piece at 61, this is -1;
        // times the -60 towards the centre it is positive, and the dressing stays.
        const Vec3 outwards = dressing.room.center() - dressing.pieces.front().solid.extent().center();
        const bool seen = scenery.bounds.Contains(foot) || glm::dot(outwards, scenery.bounds.center() - foot) > 0;
        if (!blocked && seen) {
            std::ranges::move(dressing.pieces, std::back_inserter(kept));
        }
    }
    std::ranges::move(kept, std::back_inserter(scenery.pieces));
}

/// Nobody should come to life staring at a wall.
void FaceTheLongestView(Pose& spawn, const Scenery& scenery) {
    constexpr float kFarEnough = 30;
    constexpr float kStep = 15;
    constexpr Vec3 kEye{0, 1.6F, 0};
    // The clear distance at eye height, up to kFarEnough. Pieces of every role count, barriers
    // included, which is why WallIn has to come first.
    const auto view = [&](float yaw) {
        const Vec3 direction = Euler({0, yaw, 0}) * kForward;
        float distance = kFarEnough;
        for (const Piece& piece : scenery.pieces) {
            distance = piece.solid.Hit(spawn.position + kEye, direction, distance).value_or(distance);
        }
        return distance;
    };
    float best = 0;
    for (float yaw = 0; yaw < 360; yaw += kStep) {
        // The neighbouring headings count too, so a narrow gap does not win: 30 ahead with 2 on
        // either side scores 64, while 20 all round scores 80. On a tie the smaller yaw stays.
        if (const float openness = view(yaw - kStep) + 2 * view(yaw) + view(yaw + kStep); openness > best) {
            best = openness;
            spawn.yaw = yaw;
        }
    }
}

} // namespace

Scenery ReadScenery(const Statement& map, Job& job) {
    Scenery scenery;
    scenery.bounds = Extent::Between(map.vec3("from"), map.vec3("to"));
    std::vector<Dressing> dressings;
    const Site site(scenery, dressings, job);
    BuildLines(map, site);
    // Only a 'map' has to have spawns; other declarations read through here may go without.
    const bool hasSpawns = scenery.redSpawns.size() == kTeamSize && scenery.blueSpawns.size() == kTeamSize &&
                           scenery.individualSpawns.size() >= kRoomSize;
    if (!hasSpawns && map.keyword == "map") {
        map.Fail(fmt::format("a map needs one 'red' line, one 'blue' line and {} 'spawns'", kRoomSize));
    }
    WallIn(site);
    for (Pose& spawn : scenery.individualSpawns) {
        FaceTheLongestView(spawn, scenery);
    }
    // Comes last because a dressing from an early line can be blocked by a piece from a later one.
    // The spawns were turned without regard to dressings.
    Dress(scenery, dressings);
    return scenery;
}

} // namespace corvane::art::maps
