/*
 * Turns the lines of a model declaration into a tree of nodes with meshes and writes it as a
 * binary glTF file. AddChildren hands lines to AddLine, which picks a handler by keyword; blocks
 * call AddChildren again for the lines inside them. What a line inherits travels down in a Brush,
 * and siblings start from the same one. Shapes pass from ReadShape through AddShape, which paints
 * and places them, to AddMesh, which files them under a node and a material.
 */
#include "art/model/model_builder.h"

#include "art/model/shape_reader.h"

#include <fmt/format.h>

namespace corvane::art {
namespace {

// Keeps the options that the builder has not used up itself, so `layer` or `tag` reach the extras
// while placement and paint do not.
Fields NodeExtras(const Statement& line) {
    Statement head{line.keyword, {}, line.options, {}, line.place};
    Fields extras = Fields::Of(head);
    for (const char* key : {"at", "rot", "scale", "color", "mat", "bone"}) {
        extras.Remove(key);
    }
    return extras;
}

void MakeModel(const Statement& declaration, Job& job) {
    declaration.Allow({"layer", "tag", "static", "castShadows"});
    Model model = BuildModel(declaration, Split(declaration.name(), '/').back(), job);
    model.nodes.front().extras = NodeExtras(declaration);
    job.Write(declaration.name() + ".glb", ToGlb(model));
}

} // namespace

REGISTER_MAKER("model", MakeModel);
REGISTER_KIND(material);

void ModelBuilder::AddChildren(const Statement& block, const Brush& brush) {
    for (const Statement& line : block.children) {
        AddLine(line, brush);
    }
}

void ModelBuilder::AddLine(const Statement& line, const Brush& brush) {
    if (AddOwnLine(line, brush)) {
        return;
    }
    if (line.keyword == "group") {
        line.Allow({"at", "rot", "scale", "color", "mat", "bone"});
        AddChildren(line, Inherit(line, brush));
    } else if (line.keyword == "mirror") {
        AddMirror(line, brush);
    } else if (line.keyword == "node") {
        AddNode(line, brush);
    } else if (line.keyword == "component") {
        model_.node(brush.node).components.push_back(ComponentFields(line));
    } else if (std::optional<Mesh> mesh = ReadShape(line)) {
        AddShape(std::move(*mesh), line, Inherit(line, brush));
    } else {
        line.Fail(fmt::format("'{}' means nothing in a model", line.keyword));
    }
}

int ModelBuilder::MaterialIndex(const std::string& name, const Statement& asker) {
    if (name.empty()) {
        return model_.AddMaterial({"Plain", {}, 0, 0});
    }
    const Statement& declared = job_.Get("material", name, asker);
    // `shine` and `tile` have members of their own, so they leave the fields. A textured material
    // without `tile` gets tiles of size 1; an untextured one gets 0, which turns projection off in
    // AddMesh.
    return model_.AddMaterial({name, Fields::Of(declared).Remove("tile").Remove("shine"), declared.number("shine", 0),
                               declared.number("tile", declared.has("texture") ? 1 : 0)});
}

bool ModelBuilder::AddOwnLine(const Statement&, const Brush&) {
    return false;
}

void ModelBuilder::AddMesh(Mesh mesh, const Statement& line, const Brush& brush) {
    const int material = MaterialIndex(brush.material, line);
    if (const float tileSize = model_.materials[static_cast<std::size_t>(material)].tileSize; tileSize > 0) {
        // The mesh is already in the node's space here, so a shape's own scale does not stretch
        // its tiles.
        mesh.ProjectUvs(tileSize);
    }
    model_.node(brush.node).surface(material).Append(mesh);
}

Brush ModelBuilder::Inherit(const Statement& line, Brush brush) {
    // The new placement multiplies on the right and so acts first: a box at 0,2,0 in a group at
    // 0,1,0 ends up at height 3.
    brush.matrix *= ReadPlacement(line);
    brush.color = line.color("color", brush.color);
    brush.material = line.text("mat", brush.material);
    brush.bone = line.text("bone", brush.bone);
    return brush;
}

void ModelBuilder::AddShape(Mesh mesh, const Statement& line, const Brush& brush) {
    const Color top = line.color("top", brush.color);
    const Bounds bounds = mesh.bounds();
    for (Vertex& vertex : mesh.vertices) {
        if (vertex.color == kUnpainted) {
            // Measured before the mesh is transformed, so the fade follows the shape's own y even
            // if the line rotates it. With y from -1 to 1, a vertex at 0 gets (0 + 1) / 2, half of
            // each colour. A flat shape takes `top` whole.
            const bool fades = top != brush.color && bounds.size().y > 0;
            vertex.color =
                fades ? glm::mix(brush.color, top, (vertex.position.y - bounds.low.y) / bounds.size().y) : top;
        }
    }
    mesh.Transform(brush.matrix);
    AddMesh(std::move(mesh), line, brush);
}

void ModelBuilder::AddMirror(const Statement& line, const Brush& brush) {
    line.Allow({"color", "mat", "bone"});
    const std::string axis = line.words.empty() ? "x" : line.name();
    if (axis != "x" && axis != "y" && axis != "z") {
        line.Fail("mirror across x, y or z");
    }
    Brush side = Inherit(line, brush);
    AddChildren(line, side);
    // 'y' - 'x' is 1, so mirroring across y negates the matrix's second column.
    side.matrix[axis.front() - 'x'] *= -1;
    AddChildren(line, side);
}

void ModelBuilder::AddNode(const Statement& line, Brush brush) {
    line.Allow({"at", "rot", "scale", "color", "mat", "bone"},
               {"layer", "tag", "active", "static", "visible", "castShadows"});
    brush = Inherit(line, brush);
    const Mat4 matrix = brush.matrix;
    const glm::mat3 axes(matrix);

    // A mirror goes into the node's content, so that the node itself keeps a plain rotation.
    const float handedness = glm::determinant(axes) < 0 ? -1 : 1;
    // The old brush.node is the parent. The brush then moves on to the new node with a fresh
    // matrix, because the node now carries the placement.
    brush.node = model_.AddNode(line.name(), brush.node, Vec3(matrix[3]), LookRotation(axes[2], axes[1]));
    brush.matrix = Compose(Vec3(0), kNoRotation, {handedness, 1, 1});
    Node& node = model_.node(brush.node);
    node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    node.extras = NodeExtras(line);
    // Comes last because adding nodes can move the model's vector, after which the reference
    // `node` would dangle.
    AddChildren(line, brush);
}

Model BuildModel(const Statement& block, std::string rootName, Job& job) {
    Model model;
    Brush brush;
    brush.node = model.AddNode(std::move(rootName));
    ModelBuilder(model, job).AddChildren(block, brush);
    return model;
}

} // namespace corvane::art
