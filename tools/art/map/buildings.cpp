/*
 * Turns a line of a map description into a wall, house, block or roof made of simple solids, which
 * go to a Site with a role and a paint. Each builder first merges the line with its style, then
 * raises the line's extent to an upright plan. SidesOf gives that plan four turned frames, so the
 * code for walls, sham windows and rims only has to know a wall that runs along x and faces +z.
 * Openings must reach AddPiercedWall in rising order, as it fills the wall from one to the next.
 * Roofs start at the top of the plan.
 */
#include "art/map/buildings.h"

#include "art/core/hash.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace corvane::art::maps {
namespace {

constexpr float kWallThickness = 0.4F;
constexpr float kSlabThickness = 0.3F;
// A strip of wall gets a plinth only if it is taller than this: the 1.1 under a window does, the 0
// under a door does not.
constexpr float kPlinthHeight = 0.8F;
/// How far plinths and frames stand out of a wall.
constexpr float kProud = 0.05F;
constexpr float kFrameWidth = 0.16F;
constexpr float kCorniceReach = 0.14F;
/// Low enough to step over, so that stairs and ladders may arrive anywhere on a flat roof.
constexpr float kRimHeight = 0.22F;

struct OpeningKind {
    char letter;
    float width;
    float sill;
    float top;
};

constexpr char kArch = 'a';
constexpr char kGlazed = 'g';
// Letter, width, sill and top. An entry can change only the width; the top is lowered where the
// wall is too low for it.
constexpr std::array<OpeningKind, 6> kOpeningKinds{{
    {'d', 2.0F, 0, 2.7F},       // a door
    {'b', 5.0F, 0, 4.2F},       // a bay for vehicles
    {kArch, 3.2F, 0, 3.9F},     //
    {'c', 2.0F, 0, 1.7F},       // passed only crouching
    {'w', 1.8F, 1.1F, 2.4F},    // a window to shoot through
    {kGlazed, 2.4F, 1.0F, 2.6F} //
}};

/// A hole in a wall that runs along x.
struct Opening {
    char letter;
    float from;
    float to;
    float sill;
    float top;
};

/// A `style` declaration, with the options of the line that uses it laid over it.
class Style {
public:
    // The style's statement is copied and then overwritten key by key, so the line wins where both
    // set an option. The check of allowed options follows the merge and so covers both sources.
    Style(const Statement& line, const Site& site) : options_(site.job().Get("style", line.name(), line)), site_(site) {
        options_.place = line.place;
        for (const auto& [key, value] : line.options) {
            options_.Set(key, value);
        }
        options_.Allow({"wall", "trim", "plinth", "floor", "roofing", "glass", "window", "door", "pane"},
                       {"height", "thick", "storey", "bay", "roof", "rise", "holes", "n", "s", "e", "w"});
    }

    const Statement& options() const { return options_; }
    // A missing key counts as "no", so a line can switch off what its style turns on, as with a
    // plinth of "no".
    bool has(std::string_view key) const { return options_.text(key, "no") != "no"; }
    Paint paint(std::string_view key) const { return site_.paint(options_, options_.text(key)); }
    float height() const { return options_.number("height"); }
    // At least 1, because DressFacade climbs storey by storey until the height runs out and would
    // not end with a storey of 0.
    float storey() const { return std::max(options_.number("storey", 3.4F), 1.F); }

    /// Reads a list such as "d3,w7.5,a-2:4": a letter for the kind, where its middle is, and optionally its width.
    std::vector<Opening> openings(std::string_view key, float direction) const {
        std::vector<Opening> found;
        for (const std::string& entry : has(key) ? Split(options_.text(key), ',') : std::vector<std::string>{}) {
            const auto* kind = std::ranges::find(kOpeningKinds, entry[0], &OpeningKind::letter);
            if (kind == kOpeningKinds.end()) {
                options_.Fail(fmt::format("'{}' is no kind of opening", entry));
            }
            const std::vector<std::string> numbers = Split(entry.substr(1), ':');
            // With direction -1 the middle changes sign: "a-2:4" on such a side has its middle at
            // 2 and runs from 0 to 4.
            const float middle = options_.toNumber(numbers[0]) * direction;
            const float half = (numbers.size() > 1 ? options_.toNumber(numbers[1]) : kind->width) / 2;
            // Leaves room for the lintel below the ceiling slab. A door of 2.7 in a wall 3 high is
            // cut to 3 - 0.3 - 0.16 = 2.54.
            const float top = std::min(kind->top, height() - kSlabThickness - kFrameWidth);
            found.push_back({kind->letter, middle - half, middle + half, kind->sill, top});
        }
        // A mirrored side reverses the order of a list, and a list may be unordered to begin with.
        std::ranges::sort(found, {}, &Opening::from);
        return found;
    }

private:
    Statement options_;
    // Only a reference, so the site has to outlive the style, as the builders' own parameter does.
    const Site& site_;
};

/// One side of a building, turned so that it runs along x and its outside faces +z.
struct Side {
    // In a house, also the key of the option that lists this side's openings.
    const char* name;
    // Its origin is level with the plan's foot, so heights on a side count from 0.
    Site site;
    /// From the plan's coordinate along this side to x.
    float direction;
    float from;
    float to;
    /// The z of its outer face.
    float face;
};

// BuildWall picks from this array by index, so the order n, s, e, w matters. Where x runs against
// the plan's axis, both ends are negated and swapped to keep `from` below `to`: a plan with z from
// 2 to 10 gives side e the range -10 to -2.
std::array<Side, 4> SidesOf(const Extent& plan, const Site& site) {
    const auto turned = [&](float yaw) { return site.Moved(Compose({0, plan.min.y, 0}, Euler({0, yaw, 0}))); };
    return {{{"n", turned(0), 1, plan.min.x, plan.max.x, plan.max.z},
             {"s", turned(180), -1, -plan.max.x, -plan.min.x, -plan.min.z},
             {"e", turned(90), -1, -plan.max.z, -plan.min.z, plan.max.x},
             {"w", turned(270), 1, plan.min.z, plan.max.z, -plan.min.x}}};
}

void AddArch(const Opening& hole, const Extent& wall, const Style& style, const Site& site) {
    constexpr int kStones = 8;
    constexpr float kStoneDepth = 0.3F;
    // Half the width, but at most a third of the height: an arch 3.2 wide and 3.9 high gets radii
    // of 1.6 and 1.3, so its curve springs from 2.6.
    const Vec2 radii{(hole.to - hole.from) / 2, std::min((hole.to - hole.from) / 2, hole.top / 3)};
    const auto curve = [&](int stone, float offset, float z) {
        // Runs from 0 at the left end of the curve to pi at the right, so x rises with the stone's
        // number.
        const float angle = kPi * static_cast<float>(stone) / kStones;
        return Vec3((hole.from + hole.to) / 2 - (radii.x + offset) * std::cos(angle),
                    hole.top - radii.y + (radii.y + offset) * std::sin(angle), z);
    };
    for (int stone = 0; stone < kStones; ++stone) {
        const Vec3 a = curve(stone, 0, wall.min.z);
        const Vec3 b = curve(stone + 1, 0, wall.min.z);
        // Fills the wall between one straight piece of the curve and the flat top of the hole.
        // What lies above the hole is already there when AddPiercedWall calls this.
        site.Add(Solid::Prism({a, b, {b.x, hole.top, b.z}, {a.x, hole.top, a.z}}, {0, 0, wall.size().z}),
                 style.paint("wall"));
        const float z = wall.min.z - 2 * kProud;
        // Dips by kProud into the opening and laps over the fill behind it, which hides the edge
        // between them.
        const Outline voussoir{curve(stone, -kProud, z), curve(stone + 1, -kProud, z), curve(stone + 1, kStoneDepth, z),
                               curve(stone, kStoneDepth, z)};
        site.As(Role::Decor).Add(Solid::Prism(voussoir, {0, 0, wall.size().z + 4 * kProud}), style.paint("trim"));
    }
    // The straight edges below the curve, from the floor to where it springs.
    for (const auto& [edge, outwards] : {std::pair{hole.from, -1.F}, std::pair{hole.to, 1.F}}) {
        site.As(Role::Decor)
            .AddBox({edge - outwards * kProud, 0, wall.min.z - 2 * kProud},
                    {edge + outwards * kStoneDepth, hole.top - radii.y, wall.max.z + 2 * kProud}, style.paint("trim"));
    }
}

void AddFrame(const Opening& hole, const Extent& wall, const Style& style, const Site& site) {
    const Site decor = site.As(Role::Decor);
    const Paint trim = style.paint("trim");
    const float back = wall.min.z - 2 * kProud;
    const float front = wall.max.z + 2 * kProud;
    // The trim laps this far into the hole, so that its faces do not coincide with the cut faces
    // of the wall.
    const float inset = kProud / 2;
    decor.AddBox({hole.from - kFrameWidth, hole.sill, back}, {hole.from + inset, hole.top - inset, front}, trim);
    decor.AddBox({hole.to - inset, hole.sill, back}, {hole.to + kFrameWidth, hole.top - inset, front}, trim);
    // Reaches 0.24 past the hole where the uprights reach 0.16, and stands out 0.025 more on both
    // faces, so that the two do not share a plane.
    const auto crosspiece = [&](float bottom, float top) {
        decor.AddBox({hole.from - 1.5F * kFrameWidth, bottom, back - inset},
                     {hole.to + 1.5F * kFrameWidth, top, front + inset}, trim);
    };
    crosspiece(hole.top - inset, hole.top + kFrameWidth);
    if (hole.sill > 0) {
        crosspiece(hole.sill - kFrameWidth / 2, hole.sill + inset);
    }
    if (hole.letter == kGlazed) {
        const float middle = wall.center().z;
        // Glass keeps the site's own role, while the frame is Decor and therefore left out of the
        // colliders.
        site.AddBox({hole.from, hole.sill, middle - inset}, {hole.to, hole.top, middle + inset}, style.paint("glass"));
    }
}

/// Builds a wall that runs along x and stands on y = 0.
void AddPiercedWall(const Extent& wall, std::span<const Opening> holes, const Style& style, const Site& site) {
    const Paint paint = style.paint("wall");
    // A piece of wall from the floor up: full height between holes, as high as the sill below
    // them.
    const auto stretch = [&](float from, float to, float top) {
        site.AddBox({from, 0, wall.min.z}, {to, top, wall.max.z}, paint);
        if (style.has("plinth") && top > kPlinthHeight) {
            // The plinth sticks out sideways only at the ends of the wall and is flush at a hole.
            // Comparing floats exactly works here because the wall's own limits are passed in
            // unchanged.
            site.As(Role::Decor)
                .AddBox({from == wall.min.x ? from - kProud : from, 0, wall.min.z - kProud},
                        {to == wall.max.x ? to + kProud : to, kPlinthHeight, wall.max.z + kProud},
                        style.paint("plinth"));
        }
    };
    float reached = wall.min.x;
    for (const Opening& hole : holes) {
        // Holes may touch but not overlap. The wall of a house starts kWallThickness after its
        // side does, so a hole that begins in those first 0.4 fails too.
        if (hole.from < reached || hole.to > wall.max.x) {
            style.options().Fail("an opening overlaps another, or the end of its wall");
        }
        stretch(reached, hole.from, wall.max.y);
        stretch(hole.from, hole.to, hole.sill);
        site.AddBox({hole.from, hole.top, wall.min.z}, {hole.to, wall.max.y, wall.max.z}, paint);
        (hole.letter == kArch ? AddArch : AddFrame)(hole, wall, style, site);
        reached = hole.to;
    }
    stretch(reached, wall.max.x, wall.max.y);
}

void AddSham(const Side& side, Vec2 foot, Vec2 size, const Paint& paint, const Style& style) {
    constexpr float kLedge = 0.12F;
    const Extent leaf{{foot.x - size.x / 2, foot.y, side.face},
                      {foot.x + size.x / 2, foot.y + size.y, side.face + 1.5F * kProud}};
    // Whatever starts above the ground is taken for a window and has its ledge below; a door, at
    // 0, has it on top.
    const float ledgeY = foot.y > 0 ? foot.y - kLedge : size.y;
    const Extent ledge{{leaf.min.x - kLedge, ledgeY, side.face},
                       {leaf.max.x + kLedge, ledgeY + kLedge, side.face + kLedge + kProud}};
    // The space in front of the leaf, from 0.195 to 0.7 out of the wall. The ledge is only 0.17
    // deep, so neither part lies in it.
    const Extent room{{ledge.min.x, foot.y + kLedge, leaf.max.z + kLedge}, {ledge.max.x, leaf.max.y, side.face + 0.7F}};
    side.site.AddDressing(room, std::array{std::pair{leaf, paint}, std::pair{ledge, style.paint("trim")}});
}

/// Sets sham windows in even bays along a side, from a storey upwards, and now and then a door.
void DressFacade(const Side& side, int firstStorey, const Style& style, Random& random) {
    constexpr float kSill = 1.3F;
    constexpr float kDoorChance = 0.25F;
    constexpr float kWindowChance = 0.8F;
    constexpr Vec2 kDoorSize{1.5F, 2.5F};
    if (!style.has("window")) {
        return;
    }
    const Vec2 pane = style.options().vec2("pane", Vec2(1.1F, 1.4F));
    // Whole bays only, stretched to fill the side: a length of 12 with the default 3.6 gives 3
    // bays with their middles at 2, 6 and 10. A side shorter than one bay stays bare.
    const float bays = std::floor((side.to - side.from) / std::max(style.options().number("bay", 3.6F), 1.F));
    // The height ends this loop. With a height of 7 and the defaults, storey 1 needs 4.7 + 1.4 +
    // 0.3 = 6.4 and fits, while storey 2 needs 9.8.
    for (int storey = firstStorey;; ++storey) {
        const float sill = static_cast<float>(storey) * style.storey() + kSill;
        if (sill + pane.y + kSlabThickness > style.height()) {
            return;
        }
        for (float bay = 0.5F; bay < bays; ++bay) {
            const float x = glm::mix(side.from, side.to, bay / bays);
            // Drawn even upstairs, where it decides nothing, and whether or not the style has
            // doors, so that adding doors does not shift the draws of later bays.
            const float chance = random.Range();
            // On the ground floor a draw below 0.25 gives a door if the style has one, any other
            // below 0.8 a window, and the rest stay blank. Higher storeys get a window in each
            // bay.
            if (storey == 0 && style.has("door") && chance < kDoorChance) {
                AddSham(side, {x, 0}, kDoorSize, style.paint("door"), style);
            } else if (chance < kWindowChance || storey > 0) {
                AddSham(side, {x, sill}, pane, style.paint("window"), style);
            }
        }
    }
}

void AddRim(const Extent& plan, const Style& style, const Site& site) {
    const float height = style.height();
    for (const Side& side : SidesOf(plan, site)) {
        // Each side covers the corner at its own end only, so that no two lie in the same place.
        const Vec3 corner{side.from + kWallThickness, height - kRimHeight, side.face - kWallThickness};
        const Vec3 flush{side.to, height + kRimHeight, side.face};
        side.site.As(Role::Decor).AddBox(corner, flush + Vec3(kCorniceReach, 0, kCorniceReach), style.paint("trim"));
        // The overhang would stop whoever climbs a ladder below it.
        side.site.As(Role::Hull).AddBox(corner, flush, style.paint("trim"));
    }
}

/// A roof with the same section all along x: `section` gives its height across the span, from -1 to 1.
void AddRidgedRoof(const Extent& plan, std::span<const Vec2> section, const Style& style, const Site& site) {
    constexpr float kEaves = 0.45F;
    constexpr Vec3 kCovering{0, 0.16F, 0};
    const float rise = style.options().number("rise", plan.size().z / 4);
    // `reach` widens the span but not the rise, so the covering is a little flatter than the
    // gable. With a half span of 4 and a rise of 2, halfway up the gable is at 1 and the
    // covering's middle at about 1.1.
    const auto at = [&](Vec2 point, float x, float reach) {
        return Vec3(x, plan.max.y + point.y * rise, plan.center().z + point.x * (plan.size().z / 2 + reach));
    };
    Outline gable;
    for (const Vec2& point : section) {
        gable.push_back(at(point, plan.min.x, 0));
    }
    site.Add(Solid::Prism(gable, {plan.size().x, 0, 0}), style.paint("wall"));
    for (std::size_t i = 1; i < section.size(); ++i) {
        const Vec3 a = at(section[i - 1], plan.min.x - kEaves, kEaves) - kCovering / 2.F;
        const Vec3 b = at(section[i], plan.min.x - kEaves, kEaves) - kCovering / 2.F;
        site.Add(Solid::Prism({a, b, b + kCovering, a + kCovering}, {plan.size().x + 2 * kEaves, 0, 0}),
                 style.paint("roofing"));
    }
}

/// Slopes on all four sides; `flare` makes the eaves sweep out flatter than the rest.
void AddHippedRoof(const Extent& plan, float flare, const Style& style, const Site& site) {
    constexpr float kFascia = 0.2F;
    constexpr float kRidge = 0.15F;
    // Both pairs of slopes close in by the shorter half span, so a long plan ends in a ridge and a
    // square one in a small cap: 8 by 12 leaves a top of 0.3 by 4.3.
    const float half = std::min(plan.size().x, plan.size().z) / 2;
    const float rise = style.options().number("rise", half * 0.6F);
    const float eaves = 0.4F + flare;
    const float y = plan.max.y + kFascia;
    // A band between two outlines of the plan, each moved outwards by its reach, or inwards if
    // that is negative.
    const auto tier = [&](float fromY, float fromReach, float toY, float toReach, std::string_view paint) {
        site.Add(Solid::Loft(std::array{Rectangle(plan, fromY, fromReach), Rectangle(plan, toY, toReach)}),
                 style.paint(paint));
    };
    // The knee lies 45% of the way in. A plain hip has it at 45% of the rise as well, so both
    // tiers share one slope; with a flare it is at 28%, which makes the lower tier flatter.
    const float knee = glm::mix(eaves, kRidge - half, 0.45F);
    const float kneeY = y + rise * (flare > 0 ? 0.28F : 0.45F);
    tier(plan.max.y, eaves - kFascia, y, eaves, "trim");
    tier(y, eaves, kneeY, knee, "roofing");
    tier(kneeY, knee, y + rise, kRidge - half, "roofing");
    tier(y + rise - kRidge, 1.5F * kRidge - half, y + rise + kRidge, 2 * kRidge - half, "trim");
}

/// `plan` reaches up to where the roof begins.
void AddRoof(const Extent& plan, const Style& style, const Site& site) {
    constexpr std::array<Vec2, 3> kGable{{{-1, 0}, {0, 1}, {1, 0}}};
    constexpr std::array<Vec2, 7> kVault{
        {{-1, 0}, {-0.8F, 0.5F}, {-0.45F, 0.87F}, {0, 1}, {0.45F, 0.87F}, {0.8F, 0.5F}, {1, 0}}};
    constexpr float kPagodaFlare = 0.7F;
    const std::string kind = style.options().text("roof", "flat");
    // Even "none" gets a rim; what it leaves out is the ceiling slab in BuildHouse.
    if (kind == "flat" || kind == "none") {
        AddRim(plan, style, site);
    } else if (kind == "hip" || kind == "pagoda") {
        AddHippedRoof(plan, kind == "pagoda" ? kPagodaFlare : 0, style, site);
    } else if (kind == "gable" || kind == "vault") {
        const std::span<const Vec2> section = kind == "gable" ? std::span<const Vec2>(kGable) : kVault;
        // The ridge follows the longer side. AddRidgedRoof builds along x only, so a plan that is
        // longer in z is passed in a frame turned by 90 degrees, where x is the old -z and z the
        // old x. Heights stay as they are.
        if (plan.size().x >= plan.size().z) {
            AddRidgedRoof(plan, section, style, site);
        } else {
            AddRidgedRoof({{-plan.max.z, plan.min.y, plan.min.x}, {-plan.min.z, plan.max.y, plan.max.x}}, section,
                          style, site.Moved(Compose({}, Euler({0, 90, 0}))));
        }
    } else {
        style.options().Fail(fmt::format("'{}' is no kind of roof", kind));
    }
}

// Stands the building on the top of the line's extent: an extent from y 0 to 1 and a height of 6
// give a plan from 1 to 7.
Extent PlanOf(const Statement& line, const Style& style) {
    Extent plan = ExtentOf(line);
    plan.min.y = plan.max.y;
    plan.max.y += style.height();
    return plan;
}

} // namespace

REGISTER_KIND(style);

void BuildWall(const Statement& line, const Site& site) {
    const Style style(line, site);
    const Extent plan = PlanOf(line, style);
    // Side n serves a wall along x, side e one along z. The wall is centred on that side's face,
    // so half its thickness lies outside the plan.
    const Side side = SidesOf(plan, site)[plan.size().x >= plan.size().z ? 0 : 2];
    const float half = style.options().number("thick", kWallThickness) / 2;
    const Extent wall{{side.from, 0, side.face - half}, {side.to, style.height(), side.face + half}};
    AddPiercedWall(wall, style.openings("holes", side.direction), style, side.site);
    // Grows upwards too, so the finished wall is 0.075 higher than its `height`.
    const Extent coping = wall.Grown(1.5F * kProud);
    side.site.AddBox({coping.min.x, wall.max.y - kProud, coping.min.z}, coping.max, style.paint("trim"));
}

void BuildHouse(const Statement& line, const Site& site) {
    constexpr float kFlooring = 0.04F;
    const Style style(line, site);
    const Extent plan = PlanOf(line, style);
    // Seeded from the line and shared by the four sides, so what one side draws depends on the
    // sides before it.
    Random random(line.hash(kEmptyHash));
    for (const Side& side : SidesOf(plan, site)) {
        const std::vector<Opening> holes = style.openings(side.name, side.direction);
        // Leaves out the first 0.4 of the side, because the end of the neighbouring wall fills
        // that corner.
        AddPiercedWall(
            {{side.from + kWallThickness, 0, side.face - kWallThickness}, {side.to, style.height(), side.face}}, holes,
            style, side.site);
        // Starts one storey up, as the ground floor has the real openings.
        DressFacade(side, 1, style, random);
    }
    // Floor and ceiling end in the middle of the walls, which hides their edges and leaves no gap.
    const Extent inside = plan.Grown(-kWallThickness / 2);
    if (style.has("floor")) {
        site.AddBox({inside.min.x, plan.min.y, inside.min.z}, {inside.max.x, plan.min.y + kFlooring, inside.max.z},
                    style.paint("floor"));
    }
    if (style.options().text("roof", "") != "none") {
        site.AddBox({inside.min.x, plan.max.y - kSlabThickness, inside.min.z}, {inside.max.x, plan.max.y, inside.max.z},
                    style.paint("wall"));
    }
    AddRoof(plan, style, site);
}

void BuildBlock(const Statement& line, const Site& site) {
    const Style style(line, site);
    const Extent plan = PlanOf(line, style);
    site.Add(Solid::Box(plan), style.paint("wall"));
    if (style.has("plinth")) {
        const Extent plinth = plan.Grown(kProud);
        site.As(Role::Decor)
            .AddBox({plinth.min.x, plan.min.y, plinth.min.z}, {plinth.max.x, plan.min.y + kPlinthHeight, plinth.max.z},
                    style.paint("plinth"));
    }
    Random random(line.hash(kEmptyHash));
    for (const Side& side : SidesOf(plan, site)) {
        DressFacade(side, 0, style, random);
    }
    AddRoof(plan, style, site);
}

void BuildRoof(const Statement& line, const Site& site) {
    // Set on a copy of the line, this wins over the height in the style. Foot and top of the plan
    // then coincide, and the roof starts right at the top of the line's extent.
    Statement atFoot = line;
    atFoot.Set("height", "0");
    const Style style(atFoot, site);
    AddRoof(PlanOf(line, style), style, site);
}

} // namespace corvane::art::maps
