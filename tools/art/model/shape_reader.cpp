/*
 * Builds the mesh of a shape line in the shape's own space. ReadShape finds the reader by keyword;
 * the reader checks the options, parses the words as sizes or points and calls the geometry
 * functions. The result comes back unpainted, so that the caller can colour and place it, except
 * for a loft, whose rings can bring colours of their own.
 */
#include "art/model/shape_reader.h"

#include "art/geometry/shapes.h"

#include <algorithm>

namespace corvane::art {
namespace {

constexpr int kDefaultSides = 12;
constexpr int kDefaultTubeSides = 6;

void AllowShapeOptions(const Statement& line, std::initializer_list<std::string_view> own) {
    line.Allow(own, {"at", "rot", "scale", "color", "top", "mat", "bone", "smooth"});
}

/// Turns a shape that runs along y to run along the line's `axis`.
Mesh AlongAxis(Mesh mesh, const Statement& line) {
    const std::string axis = line.text("axis", "y");
    if (axis != "x" && axis != "y" && axis != "z") {
        line.Fail("axis is x, y or z");
    }
    // A quarter turn about x takes +y to +z, and one of -90 degrees about z takes it to +x.
    return axis == "y" ? mesh : mesh.Transform(Compose(Vec3(0), Euler(axis == "z" ? Vec3(90, 0, 0) : Vec3(0, 0, -90))));
}

template <typename Point>
std::vector<Point> Points(const Statement& line, Point (Statement::*read)(std::string_view) const) {
    std::vector<Point> points;
    for (const std::string& word : line.words) {
        points.push_back((line.*read)(word));
    }
    return points;
}

Mesh ReadBox(const Statement& line) {
    AllowShapeOptions(line, {"bevel", "taper", "shear"});
    const Vec3 size = line.toVec3(line.word(0));
    if (std::min({size.x, size.y, size.z}) <= 0) {
        line.Fail("a box needs a size above zero");
    }
    Mesh mesh = Box(size, line.number("bevel", 0));
    if (line.has("taper") || line.has("shear")) {
        const Vec2 taper = line.vec2("taper", Vec2(1));
        const Vec2 shear = line.vec2("shear", Vec2(0));
        mesh.Deform([&](Vec3 point) {
            // Runs from 0 at the bottom to 1 at the top of a box centred on its origin. In a box 2
            // high with taper 0.5,0.5 and shear 0.2,0, a top corner at x = 1 moves to 1 * 0.5 +
            // 0.2 = 0.7, while the bottom stays as it was.
            const float height = point.y / size.y + 0.5F;
            const Vec2 across = Vec2(point.x, point.z) * glm::mix(Vec2(1), taper, height) + shear * height;
            return Vec3(across.x, point.y, across.y);
        });
    }
    return mesh;
}

Mesh ReadCylinder(const Statement& line) {
    AllowShapeOptions(line, {"sides", "bevel", "axis"});
    const Vec2 radii = line.toVec2(line.word(0));
    return AlongAxis(Cylinder(radii.x, radii.y, line.toNumber(line.word(1)), line.integer("sides", kDefaultSides),
                              line.number("bevel", 0)),
                     line);
}

Mesh ReadSphere(const Statement& line) {
    AllowShapeOptions(line, {"sides"});
    return Sphere(line.toVec3(line.word(0)), line.integer("sides", kDefaultSides));
}

Mesh ReadLathe(const Statement& line) {
    AllowShapeOptions(line, {"sides", "axis"});
    return AlongAxis(Lathe(Points(line, &Statement::toVec2), line.integer("sides", kDefaultSides)), line);
}

Mesh ReadExtrude(const Statement& line) {
    AllowShapeOptions(line, {"depth", "bevel", "plane"});
    Mesh mesh = Extrude(Points(line, &Statement::toVec2), line.number("depth"), line.number("bevel", 0));
    const std::string plane = line.text("plane", "xy");
    if (plane == "zy") {
        // The columns tell where the outline's x, its y and the depth go: here to forward, up and
        // right.
        mesh.Transform(Mat4(glm::mat3(kForward, kUp, kRight)));
    } else if (plane == "xz") {
        mesh.Transform(Mat4(glm::mat3(kRight, kForward, kUp)));
    } else if (plane != "xy") {
        line.Fail("plane is xy, zy or xz");
    }
    return mesh;
}

Mesh ReadTube(const Statement& line) {
    AllowShapeOptions(line, {"radius", "sides"});
    const Vec2 radii = line.vec2("radius");
    return Tube(Points(line, &Statement::toVec3), radii.x, radii.y, line.integer("sides", kDefaultTubeSides));
}

Mesh ReadFace(const Statement& line) {
    AllowShapeOptions(line, {});
    Mesh mesh;
    mesh.AddFace(Points(line, &Statement::toVec3));
    return mesh;
}

/// The frame whose z runs along the loft and whose x and y take a ring's two radii.
glm::mat3 LoftFrame(const Statement& loft) {
    const std::string axis = loft.text("axis", "y");
    if (axis == "y") {
        return {kRight, -kForward, kUp};
    }
    if (axis != "x" && axis != "z") {
        loft.Fail("axis is x, y or z");
    }
    return axis == "x" ? glm::mat3(-kForward, kUp, kRight) : glm::mat3(1);
}

Ring ReadRing(const Statement& line, const Statement& loft) {
    if (line.keyword != "ring") {
        line.Fail("a loft holds only rings");
    }
    line.Allow({"rot", "square", "color"});
    // The number of sides comes from the loft, so neighbouring rings have points to match. A
    // ring's `square` wins over the loft's, which wins over 2.
    Ring ring = Oval(line.toVec2(line.word(1)), loft.integer("sides", kDefaultSides),
                     line.number("square", loft.number("square", 2)));
    // The frame acts first, then the ring's own `rot` about the shape's axes, then the move to its
    // centre.
    const Mat4 matrix = Compose(line.toVec3(line.word(0)), Euler(line.vec3("rot", Vec3(0)))) * Mat4(LoftFrame(loft));
    for (Vec3& point : ring) {
        point = TransformPoint(matrix, point);
    }
    return ring;
}

Mesh ReadLoft(const Statement& line) {
    AllowShapeOptions(line, {"sides", "square", "axis"});
    if (line.children.size() < 2) {
        line.Fail("a loft needs two rings");
    }
    std::vector<Ring> rings;
    for (const Statement& child : line.children) {
        rings.push_back(ReadRing(child, line));
    }
    Color color = kUnpainted;
    Mesh mesh;
    for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
        // A band takes the colour of the ring it starts from, and a ring without one keeps the
        // colour before it. Rings of red, none and blue give two red bands, a red first cap and a
        // blue last cap.
        color = line.children[band].color("color", color);
        mesh.Append(Loft(std::span(rings).subspan(band, 2), false).Paint(color));
        if (band == 0 && !line.hasWord("open")) {
            mesh.Append(Cap(rings.front()).Flip().Paint(color));
        }
    }
    if (!line.hasWord("open")) {
        mesh.Append(Cap(rings.back()).Paint(line.children.back().color("color", color)));
    }
    const Vec3 run = line.toVec3(line.children.back().word(0)) - line.toVec3(line.children.front().word(0));
    // Rings listed against the axis, such as centres at y = 2 and then y = 0, give a negative
    // product and a mesh turned inside out, so its faces are flipped.
    if (glm::dot(run, LoftFrame(line)[2]) < 0) {
        mesh.Flip();
    }
    return mesh.Smooth(line.number("smooth", kDefaultCrease));
}

struct ShapeKind {
    std::string_view keyword;
    Mesh (*read)(const Statement&);
};

// `loft` is not listed because ReadShape paints these results over with kUnpainted, which would
// wipe out ring colours.
constexpr ShapeKind kShapes[] = {{"box", ReadBox},        {"cylinder", ReadCylinder}, {"sphere", ReadSphere},
                                 {"lathe", ReadLathe},    {"tube", ReadTube},         {"face", ReadFace},
                                 {"extrude", ReadExtrude}};

} // namespace

std::optional<Mesh> ReadShape(const Statement& line) {
    try {
        if (line.keyword == "loft") {
            return ReadLoft(line);
        }
        for (const ShapeKind& kind : kShapes) {
            if (kind.keyword == line.keyword) {
                Mesh mesh = kind.read(line).Paint(kUnpainted);
                return line.has("smooth") ? mesh.Smooth(line.number("smooth")) : mesh;
            }
        }
        return std::nullopt;
    } catch (const std::invalid_argument& error) {
        // Turns an invalid argument thrown above into a failure of the line that asked for the
        // shape.
        line.Fail(error.what());
    }
}

Mat4 ReadPlacement(const Statement& line) {
    // Options left out stand for no move, no turn and a scale of 1, so a bare line keeps the
    // matrix it inherits.
    return Compose(line.vec3("at", Vec3(0)), Euler(line.vec3("rot", Vec3(0))), line.vec3("scale", Vec3(1)));
}

} // namespace corvane::art
