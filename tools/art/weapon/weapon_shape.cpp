/*
 * Reads the lines of a weapon block into a WeaponShape of pieces and points. ShapeReader walks the
 * lines recursively and carries along a matrix from the current lines to the shape, which starts
 * as the scale from centimetres to metres. ReadMesh picks a builder by keyword, and AddMesh paints
 * the mesh and stores it in its piece's own space, so WeaponShape::point and surfaces apply the
 * pivot again on the way out. The last functions give models the materials and nodes for such a
 * shape.
 */
#include "art/weapon/weapon_shape.h"

#include "art/geometry/shapes.h"
#include "art/model/shape_reader.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvane::art {
namespace {

constexpr int kUsualSides = 10;
constexpr int kCoarseSides = 6;

struct Paint {
    Color color;
    Finish finish;
};

Finish ReadFinish(const Statement& line) {
    const std::string& name = line.word(2);
    if (name != "matte" && name != "metal" && name != "glow") {
        line.Fail("a paint is matte, metal or glow");
    }
    return name == "matte" ? Finish::Matte : name == "metal" ? Finish::Metal : Finish::Glow;
}

std::vector<Vec2> ReadPairs(const Statement& line, std::size_t firstWord) {
    std::vector<Vec2> pairs;
    for (std::size_t at = firstWord; at < line.words.size(); ++at) {
        pairs.push_back(line.toVec2(line.words[at]));
    }
    if (pairs.size() < 2) {
        line.Fail(fmt::format("'{}' needs more points", line.keyword));
    }
    return pairs;
}

int ReadSides(const Statement& line, int usual, Detail detail) {
    const int sides = line.integer("sides", usual);
    return detail == Detail::Fine ? sides : std::min(sides, kCoarseSides);
}

/// Lightens the bevels, as wear does, and darkens the foot, which parts a slab from its neighbours without a texture.
void Weather(Mesh& slab) {
    constexpr float kWornEdge = 1.3F;
    constexpr float kFoot = 0.84F;
    constexpr float kTop = 1.04F;
    constexpr float kTolerance = 0.05F;
    const Bounds bounds = slab.bounds();
    for (Vertex& vertex : slab.vertices) {
        const float sideways = std::abs(vertex.normal.x);
        // Flat faces have a normal with x near 0 or 1, so whatever lies between is a bevel. This
        // takes x for the slab's thickness, so the mesh must already be turned.
        const float wear = sideways > kTolerance && sideways < 1 - kTolerance ? kWornEdge : 1;
        // From foot to top the factor runs from 0.84 to 1.04, or up to 1.352 on a bevel. AddMesh
        // cuts the product with the paint at 1.
        vertex.color =
            Color(Vec3(wear * glm::mix(kFoot, kTop, (vertex.position.y - bounds.low.y) / bounds.size().y)), 1);
    }
}

/// A side view of z and y, pulled out along x.
Mesh Slab(const Statement& line, std::vector<Vec2> outline, Detail detail) {
    constexpr float kUsualBevel = 0.35F;
    constexpr float kBevelShare = 0.2F;
    constexpr float kDepthPerBevel = 2.2F;
    line.Allow({"bevel"}, {"at", "rot", "scale", "pair"});
    const float width = line.toNumber(line.word(1));
    Bounds bounds;
    for (const Vec2& point : outline) {
        bounds.Add(Vec3(point, 0));
    }
    // A slab 1 wide with an outline of 10 by 3 gets min(0.35, 0.2 * 1) = 0.2.
    const float usual = std::min(kUsualBevel, kBevelShare * std::min({width, bounds.size().x, bounds.size().y}));
    const float bevel = detail == Detail::Fine ? line.number("bevel", usual) : 0;
    // A bevel too wide for the slab is made on a thicker one and squeezed, which grinds an edge on a blade.
    const float depth = std::max(width, bevel * kDepthPerBevel);
    // A blade 0.5 wide with a bevel of 0.5 is made 1.1 deep, then scaled by 0.5 / 1.1, about 0.45.
    Mesh mesh = Extrude(std::move(outline), depth, bevel);
    // The scale acts first, on the depth along z; the turn then brings the outline's x to z and
    // the depth to x.
    mesh.Transform(Compose(Vec3(0), Euler({0, -90, 0}), {1, 1, width / depth}));
    Weather(mesh);
    return mesh;
}

Mesh Block(const Statement& line, Detail detail) {
    const Vec2 from = line.toVec2(line.word(2));
    const Vec2 to = line.toVec2(line.word(3));
    return Slab(line, {from, {to.x, from.y}, to, {from.x, to.y}}, detail);
}

/// A profile of (position, radius) turned about an axis.
Mesh Round(const Statement& line, Detail detail) {
    line.Allow({"along", "sides", "ends"}, {"at", "rot", "scale", "pair"});
    std::vector<Vec2> profile = ReadPairs(line, 1);
    for (Vec2& point : profile) {
        // Lathe takes the radius first and turns about y, so each pair is swapped.
        point = {point.y, point.x};
    }
    const int sides = ReadSides(line, kUsualSides, detail);
    const std::string ends = line.text("ends", "closed");
    Mesh mesh;
    // "closed" makes the wall and both caps, "open" the wall alone and "only" the caps alone.
    if (ends != "only") {
        mesh = Lathe(profile, sides);
    }
    if (ends != "open") {
        mesh.Append(Lathe(std::array{Vec2(0, profile.front().y), profile.front()}, sides));
        mesh.Append(Lathe(std::array{profile.back(), Vec2(0, profile.back().y)}, sides));
    }
    const std::string along = line.text("along", "z");
    // The axis goes from y to z by 90 degrees about x, or from y to x by -90 about z. Another word
    // leaves it on y.
    return mesh.Transform(Compose(Vec3(0), Euler({along == "z" ? 90 : 0, 0, along == "x" ? -90 : 0})));
}

Mesh Ball(const Statement& line, Detail detail) {
    line.Allow({"sides"}, {"at", "rot", "scale", "pair"});
    return Sphere(line.toVec3(line.word(2)), ReadSides(line, kUsualSides, detail)).Move(line.toVec3(line.word(1)));
}

struct Joint {
    Vec3 center;
    Vec2 radii;
};

/// The joints of a limb, with a smaller one beyond each end to round it off.
std::vector<Joint> ReadJoints(const Statement& line) {
    constexpr std::size_t kRadiusAt = 3;
    constexpr float kEndSize = 0.55F;
    std::vector<Joint> joints;
    for (const std::string& word : std::span(line.words).subspan(1)) {
        const std::vector<float> numbers = line.toNumbers(word);
        if (numbers.size() <= kRadiusAt) {
            line.Fail("a joint is x,y,z and one or two radii");
        }
        // With four numbers the fourth is also the last, so 0,0,0,1 is round and 0,0,0,1,0.6 is
        // oval.
        joints.push_back({{numbers[0], numbers[1], numbers[2]}, {numbers[kRadiusAt], numbers.back()}});
    }
    if (joints.size() < 2) {
        line.Fail("a limb needs two joints");
    }
    const auto beyond = [](const Joint& end, const Joint& inner) {
        const float reach = std::min(end.radii.x, end.radii.y) * kEndSize;
        // An end with radii 1 and 0.6 gets a joint 0.33 further out with radii 0.55 and 0.33. Two
        // joints on one spot give no direction, so kForward stands in.
        return Joint{end.center + NormalizeOr(end.center - inner.center, kForward) * reach, end.radii * kEndSize};
    };
    joints.push_back(beyond(joints.back(), joints[joints.size() - 2]));
    joints.insert(joints.begin(), beyond(joints[0], joints[1]));
    return joints;
}

/// A soft tube: a finger, a palm or a sleeve.
Mesh Limb(const Statement& line, Detail detail) {
    constexpr float kSoftCrease = 80;
    line.Allow({"sides"}, {"at", "rot", "scale", "pair"});
    const std::vector<Joint> joints = ReadJoints(line);
    std::vector<Ring> rings;
    Vec3 up = kUp;
    for (std::size_t at = 0; at < joints.size(); ++at) {
        // At the first joint arriving is zero, and at the last leaving is, so one direction counts
        // there. Elsewhere the ring faces the middle of the bend: z followed by y gives (0, 1, 1).
        const Vec3 arriving = joints[at].center - joints[at == 0 ? 0 : at - 1].center;
        const Vec3 leaving = joints[std::min(at + 1, joints.size() - 1)].center - joints[at].center;
        const Quat frame = LookRotation(NormalizeOr(arriving, Vec3(0)) + NormalizeOr(leaving, Vec3(0)), up);
        // Each ring starts from the up of the one before, which keeps the tube from twisting
        // between neighbouring rings.
        up = frame * kUp;
        for (Vec3& point : rings.emplace_back(Oval(joints[at].radii, ReadSides(line, kCoarseSides, detail)))) {
            point = joints[at].center + frame * point;
        }
    }
    return Loft(rings).Smooth(kSoftCrease);
}

Mesh ReadMesh(const Statement& line, Detail detail) {
    if (line.keyword == "slab") {
        return Slab(line, ReadPairs(line, 2), detail);
    }
    using Reader = Mesh (*)(const Statement&, Detail);
    static const std::map<std::string, Reader> kReaders{
        {"block", Block}, {"round", Round}, {"ball", Ball}, {"limb", Limb}};
    const auto reader = kReaders.find(line.keyword);
    if (reader == kReaders.end()) {
        line.Fail(fmt::format("a weapon has no '{}'", line.keyword));
    }
    return reader->second(line, detail);
}

/// Drops the scale of a matrix.
Mat4 Rigid(const Mat4& matrix) {
    // Column 2 gives forward and column 1 up, so position and turn survive. Pivots and points need
    // this, because quat_cast expects a matrix without scale.
    return Compose(matrix[3], LookRotation(matrix[2], matrix[1]));
}

class ShapeReader {
public:
    ShapeReader(const Statement& block, Detail detail, Job& job) : detail_(detail) {
        for (const Statement& line : job.Get("paints", "weapons", block).children) {
            paints_[line.name()] = {line.toColor(line.word(1)), ReadFinish(line)};
        }
        for (const Statement* line : block.all("paint")) {
            // Only the colour changes; the finish stays that of the shared paint. This runs before
            // ReadLines, so a paint line may stand below the lines that use it.
            paints_[line->name()].color = line->toColor(line->word(1));
        }
        // This is piece 0, which takes the lines outside any piece and from which Rig hangs the
        // others.
        shape_.pieces.push_back({"body", Mat4(1), {}});
        ReadLines(block, Compose(Vec3(0), kNoRotation, Vec3(kCentimetre)), 0);
    }

    WeaponShape Take() { return std::move(shape_); }

private:
    void ReadLines(const Statement& block, const Mat4& space, std::size_t piece) {
        for (const Statement& line : block.children) {
            if (line.keyword == "group") {
                ReadLines(line, space * ReadPlacement(line), piece);
            } else if (line.keyword == "fine") {
                if (detail_ == Detail::Fine) {
                    ReadLines(line, space, piece);
                }
            } else if (line.keyword == "piece") {
                // The pivot only sets where the piece turns: its lines are still read in the space
                // around it, not relative to the pivot. Pieces are passed on by index, since
                // push_back may move the vector's elements.
                shape_.pieces.push_back({line.name(), Rigid(space * ReadPlacement(line)), {}});
                ReadLines(line, space, shape_.pieces.size() - 1);
            } else if (line.keyword == "point") {
                const Mat4 placement =
                    Rigid(space * Compose(line.toVec3(line.word(1)), Euler(line.vec3("rot", Vec3(0)))));
                // Stored relative to the piece: an unturned pivot at y = -0.05 and a point at
                // -0.08 give -0.03. A repeated name replaces the earlier point.
                shape_.points[line.name()] = {piece, glm::inverse(shape_.pieces[piece].pivot) * placement};
            } else if (line.keyword != "paint" && line.keyword != "row" && line.keyword != "projectile") {
                AddMesh(line, space, shape_.pieces[piece]);
            }
        }
    }

    void AddMesh(const Statement& line, const Mat4& space, Piece& piece) const {
        Mesh mesh = ReadMesh(line, detail_);
        const auto paint = paints_.find(line.name());
        if (paint == paints_.end()) {
            line.Fail(fmt::format("there is no paint '{}'", line.name()));
        }
        for (Vertex& vertex : mesh.vertices) {
            vertex.color = glm::min(vertex.color * paint->second.color, 1.0F);
        }
        if (line.has("pair")) {
            // A pair of 2 puts copies at x = 2 and -2 before the line's own placement, which then
            // moves both.
            const Vec3 apart = kRight * line.number("pair");
            mesh = Mesh(mesh).Move(apart).Append(Mesh(mesh).Move(-apart));
        }
        // Read from the right: the line's placement, the space around it, then back into the
        // piece.
        mesh.Transform(glm::inverse(piece.pivot) * space * ReadPlacement(line));
        // One material for the whole of a coarse weapon saves a draw for every figure.
        const Finish finish = detail_ == Detail::Fine ? paint->second.finish : Finish::Matte;
        piece.geometry.surface(static_cast<int>(finish)).Append(mesh);
    }

    Detail detail_;
    std::map<std::string, Paint> paints_;
    WeaponShape shape_;
};

Fields TrailRenderer() {
    constexpr double kSeconds = 0.14;
    constexpr double kWidth = 0.03;
    return Fields()
        .SetText("type", "TrailRenderer")
        .SetNumber("time", kSeconds)
        .SetNumber("width", kWidth)
        .SetText("color", "#DCEBFF60")
        .SetJson("material", Fields().SetText("blend", "additive").SetText("shading", "unlit").json());
}

} // namespace

REGISTER_KIND(paints);

std::optional<Mat4> WeaponShape::point(std::string_view name) const {
    const auto found = points.find(name);
    if (found == points.end()) {
        return std::nullopt;
    }
    return pieces[found->second.piece].pivot * found->second.placement;
}

std::vector<Surface> WeaponShape::surfaces() const {
    // The Node merges meshes by material, so three metal pieces give one surface.
    Node whole;
    for (const Piece& piece : pieces) {
        // Taken by value, because Transform changes the mesh and the piece must keep its own.
        for (Surface surface : piece.geometry.surfaces) {
            whole.surface(surface.material).Append(surface.mesh.Transform(piece.pivot));
        }
    }
    return std::move(whole.surfaces);
}

WeaponShape ReadWeaponShape(const Statement& block, Detail detail, Job& job) {
    return ShapeReader(block, detail, job).Take();
}

std::vector<Material> WeaponMaterials() {
    constexpr float kMatteShine = 0.15F;
    constexpr float kMetalShine = 0.55F;
    // The order must follow Finish, whose value serves as an index into this list.
    return {{"matte", Fields().SetNumber("shine", kMatteShine), kMatteShine},
            {"metal", Fields().SetNumber("shine", kMetalShine), kMetalShine},
            {"glow", Fields().SetText("shading", "unlit")}};
}

int AddPlacedNode(Model& model, std::string name, int parent, const Mat4& placement) {
    return model.AddNode(std::move(name), parent, placement[3], glm::quat_cast(placement));
}

void AddEffectNodes(Model& model, int parent, const WeaponShape& shape, const std::string& prefix) {
    for (const char* name : {"flame", "cartridge"}) {
        // A point that the shape lacks adds no node. The places are in the shape's space, so the
        // parent has to be the node that holds the body.
        if (const std::optional<Mat4> place = shape.point(name)) {
            AddPlacedNode(model, prefix + name, parent, *place);
        }
    }
    if (const std::optional<Mat4> place = shape.point("trail")) {
        Node& trail = model.node(AddPlacedNode(model, "trail", parent, *place));
        trail.extras.SetFlag("active", false);
        trail.components.push_back(TrailRenderer());
    }
}

} // namespace corvane::art
