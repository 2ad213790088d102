/*
 * Builds the meshes that a figure wears, and the rig with the parts fixed to its bones. For an
 * outfit, OutfitBuilder places shapes in a bone's frame, repaints them in blotches if asked, and
 * gives them skin weights before the base class adds them to the model. It remembers the latest
 * shape and its bone, because a decal is cut from the shape before it, so the order of lines
 * matters. A rig instead hangs shapes on the bones' nodes, without weights.
 */
#include "art/figure/outfit.h"

#include "art/core/hash.h"
#include "art/geometry/decal.h"
#include "art/model/model_builder.h"
#include "art/model/shape_reader.h"

#include <fmt/format.h>

namespace corvane::art {
namespace {

constexpr float kDecalLayer = 0.0007F;
constexpr float kBlotchSize = 0.085F;

/// The colour of the nearest of some points scattered through space, which gives ragged blotches.
std::size_t Blotch(Vec3 position, std::size_t colors) {
    const Vec3 point = position / kBlotchSize;
    float nearest = std::numeric_limits<float>::max();
    std::size_t chosen = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 cell = glm::ivec3(glm::floor(point)) + glm::ivec3(corner & 1, (corner >> 1) & 1, corner >> 2);
        // Seeded by the cell alone, so that triangles which look at the same cell find the same
        // point and colour in it.
        Random random(fmt::format("{} {} {}", cell.x, cell.y, cell.z));
        const Vec3 seed = Vec3(cell) + Vec3{random.Range(), random.Range(), random.Range()} - 0.5F;
        if (const float distance = glm::distance(seed, point); distance < nearest) {
            nearest = distance;
            chosen = random.Next() % colors;
        }
    }
    return chosen;
}

/// Repaints whole triangles of the ground colour, which suits the faceted look and needs no texture.
Mesh Camouflaged(const Mesh& mesh, Color ground, const std::vector<Color>& blotches) {
    Mesh painted;
    for (std::size_t at = 0; at < mesh.indices.size(); at += 3) {
        const auto corner = [&](std::size_t index) { return mesh.vertices[mesh.indices[at + index]]; };
        const Vec3 center = (corner(0).position + corner(1).position + corner(2).position) / 3.0F;
        // The two extra outcomes stand for the ground colour: with three blotch colours, two of
        // five results leave the triangle as it is.
        const std::size_t blotch = Blotch(center, blotches.size() + 2);
        // Corners get vertices of their own, since a vertex shared with a neighbour could hold
        // only one colour. Those in another colour than the ground are not repainted.
        for (std::size_t index = 0; index < 3; ++index) {
            painted.indices.push_back(static_cast<std::uint32_t>(painted.vertices.size()));
            Vertex& vertex = painted.vertices.emplace_back(corner(index));
            if (vertex.color == ground && blotch < blotches.size()) {
                vertex.color = blotches[blotch];
            }
        }
    }
    return painted.Weld();
}

/// Adds `on`, `decal` and `camouflage` to the lines of a model, and binds every shape to the skeleton.
class OutfitBuilder final : public ModelBuilder {
public:
    OutfitBuilder(Model& model, Job& job, const Skeleton& skeleton) : ModelBuilder(model, job), skeleton_(skeleton) {}

    void AddPiece(const Statement& line, std::string name, Side side) {
        Brush brush = Inherit(line, {});
        // BuildOutfit() lets no placing options through, so the matrix has no rotation yet and
        // this one entry mirrors the piece in x.
        brush.matrix[0].x *= side == Side::Left ? -1 : 1;
        brush.node = model().AddNode(std::move(name), 0);
        model().node(brush.node).skinned = true;
        // Keeps a decal from landing on the last shape of the piece before.
        lastShape_ = {};
        AddChildren(line, brush);
    }

private:
    bool AddOwnLine(const Statement& line, const Brush& brush) override {
        try {
            if (line.keyword == "on") {
                AddOnBone(line, brush);
            } else if (line.keyword == "decal") {
                AddDecal(line, Inherit(line, brush));
            } else if (line.keyword == "camouflage") {
                AddCamouflaged(line, brush);
            } else {
                return false;
            }
        } catch (const std::invalid_argument& error) {
            // Skeleton::index() throws without a place, which is added here. A DescriptionError
            // from a line further in is no invalid_argument, so it passes with its own place.
            line.Fail(error.what());
        }
        return true;
    }

    void AddMesh(Mesh mesh, const Statement& line, const Brush& brush) override {
        lastShape_ = mesh;
        lastBone_ = brush.bone;
        Bind(blotches_.empty() ? std::move(mesh) : Camouflaged(mesh, ground_, blotches_), line, brush);
    }

    // Decals come here directly and not through AddMesh(), so lastShape_ stays the shape beneath
    // and several decals in a row can share it.
    void Bind(Mesh mesh, const Statement& line, const Brush& brush) {
        if (brush.bone.empty()) {
            line.Fail("this shape needs an 'on' line above it, or bone=");
        }
        // A shape centred at negative x takes the left bones, one centred at 0 the right. This
        // matters for names without a side, such as `Hand`.
        skeleton_.Skin(mesh, brush.bone, mesh.bounds().center().x < 0 ? Side::Left : Side::Right);
        ModelBuilder::AddMesh(std::move(mesh), line, brush);
    }

    void AddOnBone(const Statement& line, Brush brush) {
        line.Allow({"at", "rot", "scale", "color", "bone"});
        const Bone& bone = skeleton_.bone(skeleton_.index(line.name()));
        // Both pieces of a pair start from the same bone, as index() is given no side; the
        // mirrored matrix carries the left one across. The line's own options are inherited
        // afterwards, and so count from the bone's frame.
        brush.matrix *= Compose(bone.position, bone.frame);
        brush.bone = line.name();
        AddChildren(line, Inherit(line, brush));
    }

    void AddDecal(const Statement& line, Brush brush) {
        line.Allow({"at", "rot", "scale", "color", "layer"});
        std::vector<Vec2> outline;
        // Asks for at least three points, so that a line with fewer fails on the missing word.
        for (std::size_t index = 0; index < std::max<std::size_t>(3, line.words.size()); ++index) {
            outline.push_back(line.toVec2(line.word(index)));
        }
        Mesh target = lastShape_;
        // The cut is made in the decal's own frame, on a copy of the shape, and carried back
        // below. `layer=2` hands on 0.0014 in place of 0.0007.
        Mesh decal =
            Decal(target.Transform(glm::inverse(brush.matrix)), outline, kDecalLayer * line.number("layer", 1));
        if (decal.empty()) {
            line.Fail("the decal misses the shape before it");
        }
        // Takes the bone or chain of the shape beneath, so that both bend alike.
        brush.bone = lastBone_;
        Bind(decal.Paint(brush.color).Transform(brush.matrix), line, brush);
    }

    void AddCamouflaged(const Statement& line, Brush brush) {
        std::vector<Color> colors;
        for (const std::string& color : Split(line.word(0), ',')) {
            colors.push_back(line.toColor(color));
        }
        // `red,green,blue` makes red the ground and the other two the blotches; a single colour
        // leaves no blotches, and AddMesh() then skips the repainting.
        brush.color = ground_ = colors.front();
        blotches_.assign(colors.begin() + 1, colors.end());
        AddChildren(line, brush);
        blotches_.clear();
    }

    const Skeleton& skeleton_;
    Mesh lastShape_;
    std::string lastBone_;
    Color ground_ = kWhite;
    std::vector<Color> blotches_;
};

/// The skeleton with its hit boxes, and whatever else hangs on its bones for good.
void MakeRig(const Statement& declaration, Job& job) {
    declaration.Allow({"skeleton"});
    const Skeleton skeleton = SkeletonOf(declaration, job);
    Model model = skeleton.MakeModel("Model");
    // Takes the joints out of the model, but keeps their node numbers for the lookups below.
    const std::vector<int> joints = std::exchange(model.joints, {});
    for (std::size_t index = 0; index < joints.size(); ++index) {
        model.node(joints[index]).components = skeleton.bones()[index].components;
    }
    for (const Statement& line : declaration.children) {
        if (line.keyword != "on") {
            line.Fail("a rig holds only 'on' lines");
        }
        const int index = skeleton.index(line.name());
        const Bone& bone = skeleton.bone(index);
        Brush brush;
        brush.node = joints[static_cast<std::size_t>(index)];
        // The node already has the bone's rotation, and the skeleton's unit as scale from above,
        // while lines are written in the bone's frame at full size. The matrix undoes both: a unit
        // of 0.5 is met by a scale of 2.
        brush.matrix = Compose(Vec3(0), glm::inverse(bone.rotation) * bone.frame, Vec3(1 / skeleton.unit()));
        ModelBuilder(model, job).AddChildren(line, brush);
    }
    job.Write(declaration.name() + ".glb", ToGlb(model));
}

} // namespace

REGISTER_MAKER("rig", MakeRig);

Model BuildOutfit(const Statement& block, const std::string& stem, const Skeleton& skeleton, Job& job) {
    Model model = skeleton.MakeModel("Outfit");
    OutfitBuilder builder(model, job, skeleton);
    for (const Statement& line : block.children) {
        line.Allow({"color", "mat", "bone"});
        if (line.keyword == "piece") {
            // With the stem `coat`, a piece without a word is `coat`, `piece Collar` is
            // `coat_Collar`, and `pair Cuff` gives `coat_leftCuff` and `coat_rightCuff`.
            builder.AddPiece(line, line.words.empty() ? stem : stem + '_' + line.name(), Side::Right);
        } else if (line.keyword == "pair") {
            builder.AddPiece(line, stem + "_left" + line.name(), Side::Left);
            builder.AddPiece(line, stem + "_right" + line.name(), Side::Right);
        } else {
            line.Fail("expected 'piece' or 'pair'");
        }
    }
    return model;
}

Skeleton SkeletonOf(const Statement& declaration, Job& job) {
    constexpr std::string_view kUsualSkeleton = "Bip01";
    return Skeleton(job.Get("skeleton", declaration.text("skeleton", kUsualSkeleton), declaration));
}

} // namespace corvane::art
