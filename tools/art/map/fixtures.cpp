/*
 * Builds ramps, stairs, ladders and rails from the extent or points of a line. The first three are
 * laid out in a site turned by Facing, so their code only knows the direction +z. Stairs, ladders
 * and rails keep looks and touch apart: the visible parts are Decor, and a plain hull, volume or
 * barrier stands in for them in play. A ramp is a single solid.
 */
#include "art/map/fixtures.h"

namespace corvane::art::maps {
namespace {

/// Turns a site about a point so that +z is the compass direction of the line's `to=`.
Site Facing(const Statement& line, const Site& site, Vec3 origin) {
    constexpr std::string_view kCompass = "nesw";
    const std::string toward = line.text("to");
    // The length is tested too, because find would accept an empty text, or "ne" as a part of the
    // compass.
    if (toward.size() != 1 || kCompass.find(toward) == std::string_view::npos) {
        line.Fail("to= should be n, e, s or w");
    }
    // The index counts quarter turns: n is 0, e is 90, s is 180 and w is 270 degrees.
    return site.Moved(Compose(origin, Euler({0, 90 * static_cast<float>(kCompass.find(toward)), 0})));
}

/// The box of a ramp or a flight of stairs, centred on its site's origin and rising along z.
struct Flight {
    Site site;
    float halfWidth = 0;
    float halfRun = 0;
    float rise = 0;

    // A triangle that reaches its full height at +z, drawn out across the width.
    Solid wedge() const {
        return Solid::Prism({{-halfWidth, 0, -halfRun}, {-halfWidth, 0, halfRun}, {-halfWidth, rise, halfRun}},
                            {2 * halfWidth, 0, 0});
    }
};

Flight FlightOf(const Statement& line, const Site& site) {
    line.Allow({"to"});
    const Extent extent = ExtentOf(line);
    const Vec3 half = extent.size() / 2.F;
    // For e and w the run lies along x: an extent of 6 by 2 then has a half run of 3 and a half
    // width of 1.
    const bool alongX = line.text("to") == "e" || line.text("to") == "w";
    return {Facing(line, site, {extent.center().x, extent.min.y, extent.center().z}), alongX ? half.z : half.x,
            alongX ? half.x : half.z, extent.size().y};
}

Solid Bar(Vec3 from, Vec3 to, float radius) {
    return Solid::Tube(from, to, radius, radius, 4);
}

} // namespace

void BuildRamp(const Statement& line, const Site& site) {
    const Flight flight = FlightOf(line, site);
    flight.site.Add(flight.wedge(), site.paint(line, line.name()));
}

void BuildStairs(const Statement& line, const Site& site) {
    constexpr float kRiser = 0.25F;
    const Flight flight = FlightOf(line, site);
    const Paint paint = site.paint(line, line.name());
    flight.site.As(Role::Hull).Add(flight.wedge(), paint);
    // Rounded up, so that no step is higher than kRiser: a rise of 1.1 gives 5 steps of 0.22.
    const float steps = std::ceil(flight.rise / kRiser);
    for (float step = 0; step < steps; ++step) {
        // Each tread straddles the ramp, so that feet neither float nor sink by more than half a step.
        flight.site.As(Role::Decor)
            .AddBox(
                {-flight.halfWidth, 0, flight.halfRun * (2 * step / steps - 1)},
                {flight.halfWidth, flight.rise * (step + 0.5F) / steps, flight.halfRun * (2 * (step + 1) / steps - 1)},
                paint);
    }
}

void BuildLadder(const Statement& line, const Site& site) {
    constexpr float kHalfWidth = 0.35F;
    constexpr float kStandOff = -0.2F;
    constexpr float kRungSpacing = 0.32F;
    constexpr float kHandHold = 0.8F;
    constexpr float kReach = 0.6F;
    // A climber only moves forwards once he has left the volume, so it ends just above a roof's rim.
    constexpr float kOvershoot = 0.35F;
    line.Allow({"to", "height"});
    const Site facing = Facing(line, site, PointsOf(line, 1)[0]).As(Role::Decor);
    const Paint paint = site.paint(line, line.name());
    const float height = line.number("height");
    for (const float x : {-kHalfWidth, kHalfWidth}) {
        facing.Add(Bar({x, 0, kStandOff}, {x, height + kHandHold, kStandOff}, 0.055F), paint);
    }
    for (float y = kRungSpacing; y < height + kOvershoot; y += kRungSpacing) {
        facing.Add(Bar({-kHalfWidth, y, kStandOff}, {kHalfWidth, y, kStandOff}, 0.035F), paint);
    }
    // Reaches 0.6 back from the line's point, with the bars inside it. The side bars go on above
    // it as a hand hold.
    facing.AddVolume("Ladder", {{-kHalfWidth, 0, -kReach}, {kHalfWidth, height + kOvershoot, 0}});
}

void BuildRail(const Statement& line, const Site& site) {
    constexpr Vec3 kHeight{0, 1.05F, 0};
    constexpr float kPostSpacing = 2.2F;
    constexpr float kRadius = 0.045F;
    line.Allow({});
    const Site decor = site.As(Role::Decor);
    const Paint paint = site.paint(line, line.name());
    const std::vector<Vec3> path = PointsOf(line, 2);
    // The first post stands outside the loop and each stretch counts from 1, so a corner gets one
    // post and not two.
    decor.Add(Bar(path[0], path[0] + kHeight, kRadius), paint);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 from = path[i - 1];
        const Vec3 to = path[i];
        // Spaces posts evenly, at most kPostSpacing apart: a stretch of 5 gets 3 of them, 1.67
        // apart.
        const float posts = std::ceil(glm::distance(from, to) / kPostSpacing);
        for (float post = 1; post <= posts; ++post) {
            const Vec3 foot = glm::mix(from, to, post / posts);
            decor.Add(Bar(foot, foot + kHeight, kRadius), paint);
        }
        decor.Add(Bar(from + kHeight, to + kHeight, 1.2F * kRadius), paint);
        decor.Add(Bar(from + kHeight / 2.F, to + kHeight / 2.F, 0.7F * kRadius), paint);
        // Level and at right angles to the stretch. Neighbouring points must differ in x or z,
        // since a stretch straight up has no such direction.
        const Vec3 across = glm::normalize(glm::cross(kUp, to - from)) * kRadius;
        site.As(Role::Barrier)
            .Add(Solid::Prism({from - across, to - across, to - across + kHeight, from - across + kHeight},
                              across * 2.F),
                 paint);
    }
}

} // namespace corvane::art::maps
