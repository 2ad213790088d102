/*
 * Reads glTF models made in memory from one JSON text and one small buffer, and checks what
 * becomes of them. Glb packs the two into a file's bytes, which go straight to the reader or,
 * through the scratch folder, to the resource loader. Most expected values follow from the
 * mirroring of the x axis. The tests of damage swap a piece of the JSON, cut the file short or
 * change single bytes, and expect a warning or a model that is still consistent.
 */
#include "engine/animation/clip.h"
#include "engine/assets/resources.h"
#include "engine/core/layers.h"
#include "engine/core/strings.h"
#include "engine/core/template.h"
#include "engine/render/gltf/model_reader.h"
#include "engine/render/light.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/scratch_folder.h"
#include "support/warnings.h"

#include <gmock/gmock.h>

#include <fstream>

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// One triangle, used by a crate and, skinned to the second of two bones, by a glove; and a clip that moves that bone.
constexpr std::string_view kJson = R"({
"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
"nodes": [
  {"name": "Top", "children": [1, 2, 4], "extras": {"layer": "Wood", "static": true}},
  {"name": "Crate", "mesh": 0, "translation": [1, 2, 3], "rotation": [0, 0.70710678, 0, 0.70710678],
   "extras": {"tag": "Loot", "visible": false, "components": [{"type": "Light", "range": 7}]}},
  {"name": "Hip", "children": [3], "extras": {"layer": "Metal"}},
  {"name": "Hand", "translation": [2, 0, 0]},
  {"name": "Glove", "mesh": 0, "skin": 0}],
"meshes": [{"name": "Wedge", "primitives": [
  {"attributes": {"POSITION": 0, "JOINTS_0": 2, "WEIGHTS_0": 3}, "indices": 1, "material": 0}]}],
"materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0.5, 0, 1]}, "alphaMode": "MASK", "extras": {"shine": 0.25}}],
"skins": [{"joints": [2, 3], "inverseBindMatrices": 4}],
"animations": [{"name": "Wave", "samplers": [{"input": 5, "output": 0}],
  "channels": [{"sampler": 0, "target": {"node": 3, "path": "translation"}}]}],
"buffers": [{"byteLength": 204}],
"bufferViews": [{"buffer": 0, "byteLength": 204}],
"accessors": [
  {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
  {"bufferView": 0, "byteOffset": 176, "componentType": 5121, "count": 3, "type": "SCALAR"},
  {"bufferView": 0, "byteOffset": 180, "componentType": 5121, "count": 3, "type": "VEC4"},
  {"bufferView": 0, "byteOffset": 192, "componentType": 5121, "normalized": true, "count": 3, "type": "VEC4"},
  {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 2, "type": "MAT4"},
  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "SCALAR"}]})";

template <class T>
std::string BytesOf(std::initializer_list<T> values) {
    // Copies the values as they lie in memory, so the result fits the little-endian file format on
    // a little-endian machine. The explicit length keeps zero bytes.
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

std::string Glb(std::string json) {
    // The order and sizes must match the accessors in the JSON: positions at 0, key times at 36,
    // two matrices at 48, indices at 176, joints at 180 and weights at 192, 204 bytes in all. The
    // fourth index byte is padding. The positions also serve as the clip's key values.
    const std::string buffer = BytesOf<float>({2, 0, 0, 3, 0, 0, 2, 1, 0}) + BytesOf<float>({0, 0.5f, 1.5f}) +
                               BytesOf<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}) +
                               BytesOf<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -2, 0, 0, 1}) +
                               BytesOf<std::uint8_t>({0, 1, 2, 0}) +
                               BytesOf<std::uint8_t>({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}) +
                               BytesOf<std::uint8_t>({255, 0, 0, 0, 255, 0, 0, 0, 200, 0, 0, 0});
    // Chunks have to end on a multiple of four bytes, and JSON may be filled up with spaces: 1001
    // bytes become 1004.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::size_t value) { return BytesOf({static_cast<std::uint32_t>(value)}); };
    // The 28 bytes are the file header of 12 and two chunk headers of 8 each.
    return "glTF" + word(2) + word(28 + json.size() + buffer.size()) + word(json.size()) + "JSON" + json +
           word(buffer.size()) + std::string{"BIN\0", 4} + buffer;
}

Object* InstantiateFile(const std::string& name, const std::string& bytes) {
    // The stream is a temporary, so the file is closed and complete before anything tries to load
    // it.
    std::ofstream{ScratchFolder() + "/" + name + ".glb", std::ios::binary} << bytes;
    Resources::AddRoot(ScratchFolder());
    return Instantiate(name);
}

MATCHER_P(IsNear, expected, "") {
    return glm::distance(Vec3{arg}, expected) < 1e-4f;
}

TEST(ModelFile, IsMirroredIntoGameSpace) {
    const Model model = gltf::ReadModel(Glb(std::string{kJson}), "Sample").value();

    const ModelNode& crate = model.nodes.at(1);
    EXPECT_THAT(crate.position, IsNear(Vec3{-1, 2, 3}));
    // In the file this quarter turn about y takes +z to +x; with x mirrored it leads to -x.
    EXPECT_THAT(crate.rotation * kForward, IsNear(Vec3{-1, 0, 0}));
    EXPECT_THAT(crate.mesh->vertices.at(1).position, IsNear(Vec3{-3, 0, 0}));
    // Mirroring alone would turn the triangle inside out, so its second and third corner change
    // places.
    EXPECT_THAT(crate.mesh->indices, ElementsAre(0, 2, 1));
    EXPECT_THAT(crate.mesh->vertices.at(0).normal, IsNear(kForward)) << "the triangle still faces +z";

    const Material& material = *crate.mesh->materials.at(0);
    EXPECT_EQ(material.color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(material.blend, Blend::Cutout);
    EXPECT_EQ(material.shine, 0.25f);

    const ModelClip& wave = *model.FindClip("Wave");
    EXPECT_EQ(wave.length, 1.5f);
    EXPECT_EQ(wave.channels.at(0).node, "Hand");
    EXPECT_THAT(wave.channels.at(0).values.at(1), IsNear(Vec3{-3, 0, 0}));
}

TEST(ModelFile, IsATemplateWhoseNodesCarryTheirExtras) {
    Object& root = *InstantiateFile("Sample", Glb(std::string{kJson}));

    EXPECT_EQ(root.name(), "Sample(Clone)");
    const Object& crate = *root.Find("Crate");
    EXPECT_EQ(crate.tag(), "Loot");
    EXPECT_EQ(crate.layer(), Layers::Number("Wood"));
    // Hip's own layer replaces the one from Top and passes on to Hand, while Crate names none and
    // takes Top's.
    EXPECT_EQ(root.Find("Hip/Hand")->layer(), Layers::Number("Metal"));
    EXPECT_EQ(crate.GetComponent<Light>()->range, 7);
    EXPECT_TRUE(crate.GetComponent<MeshRenderer>()->isStatic());
    EXPECT_FALSE(crate.GetComponent<MeshRenderer>()->enabled());
}

TEST(ModelFile, KeepsItsClipsOnlyInItsClipSource) {
    std::ofstream{ScratchFolder() + "/Waving.glb", std::ios::binary} << Glb(std::string{kJson});
    Resources::AddRoot(ScratchFolder());

    const std::shared_ptr<const Model> model = Model::Load("Waving");
    ASSERT_TRUE(model);
    EXPECT_THAT(model->nodes, SizeIs(5));
    EXPECT_THAT(model->clips, IsEmpty()) << "the cache would hold a second copy of every key";

    const animation::Clip& wave = *animation::ClipSource::Load("Waving")->Find("Wave");
    EXPECT_EQ(wave.length, 1.5f);
    ASSERT_THAT(wave.tracks, SizeIs(1));
    EXPECT_EQ(wave.tracks[0].target, "Hand");
    EXPECT_THAT(wave.tracks[0].times, ElementsAre(0, 0.5f, 1.5f));
    EXPECT_THAT(wave.tracks[0].values.at(1), IsNear(Vec3{-3, 0, 0}));
}

TEST(ModelFile, ASkinnedMeshFollowsTheBonesOfAnotherSkeletonByName) {
    Object& source = *InstantiateFile("Glove", Glb(std::string{kJson}));
    const auto& original = *source.GetComponentInChildren<SkinnedMeshRenderer>();
    // All three vertices hang on the second joint, Hand, so Hip drops out of the mesh's list.
    ASSERT_EQ(original.mesh()->joints.size(), 1u) << "a joint that moves nothing is left out";
    EXPECT_EQ(original.mesh()->vertices.at(2).weights.x, 255) << "weights are made to add up";
    EXPECT_THAT(original.bounds().min, IsNear(Vec3{-3, 0, 0}));

    Object& figure = Object::Create("Figure");
    Object& hip = Object::Create("Hip", &figure);
    Object& hand = Object::Create("Hand", &hip);
    hip.SetPosition({0, 0, 10});
    hand.SetPosition({0, 5, 0});
    auto& slot = figure.AddComponent<SkinnedMeshRenderer>();
    slot.SetMesh(original.mesh());
    slot.BindBones(figure);
    // Relative to its bone the mirrored mesh reaches to x = -1, because the bone sits at -2 and
    // the furthest vertex at -3. Adding the hand's world position (0, 5, 0) gives the corner. The
    // mesh has to follow this skeleton and not the one it was loaded with.
    EXPECT_THAT(slot.bounds().min, IsNear(Vec3{-1, 5, 0}));

    hand.SetName("Hook");
    // The names are looked up again and Hand is no longer found. The vertices then keep their
    // place in the model, x = -3, and move with the hip at z = 10.
    slot.BindBones(figure);
    EXPECT_THAT(slot.bounds().min, IsNear(Vec3{-3, 0, 10})) << "without its bone it rides on the root bone";
}

TEST(ModelFile, DamageIsAWarningAndAMissingResource) {
    const struct {
        const char* from;
        const char* to;
        const char* warning;
    } faults[] = {
        {R"("count": 3, "type": "VEC3")", R"("count": 4000000000000, "type": "VEC3")", "accessor overruns"},
        {R"("byteOffset": 176)", R"("byteOffset": 203)", "accessor overruns"},
        {R"("buffer": 0, "byteLength": 204)", R"("buffer": 0, "byteLength": 205)", "view overruns"},
        {R"("byteOffset": 176)", R"("byteOffset": 192)", "missing vertex"},
        {R"("children": [3])", R"("children": [0])", "tree"},
        {R"("material": 0)", R"("material": 1)", "points to nothing"},
        {R"("joints": [2, 3])", R"("joints": [2])", "missing joint"},
        {R"("byteOffset": 36)", R"("byteOffset": 0)", "out of order"},
        {R"("buffers": [{)", R"("buffers": [{"uri": "/dev/zero", )", "damaged model"},
    };
    // Each fault leaves valid JSON, so the reader's own checks have to find it. Three index bytes
    // at 203 would end at 206 of 204. Indices read at 192 are weights, and the first asks for
    // vertex 255 of three. Hip with child 0 closes a circle through Top. Key times read at 0 are
    // positions and run 2, 0, 0, which is not ascending.
    for (const auto& [from, to, warning] : faults) {
        EXPECT_FALSE(gltf::ReadModel(Glb(Replace(kJson, from, to)), "Sample")) << to;
        EXPECT_THAT(TakeWarnings(), HasSubstr(warning)) << to;
    }

    // The cut falls within the JSON, while the header still announces the full length. Through the
    // loader this gives no object, and the warning names the resource.
    EXPECT_EQ(InstantiateFile("Torn", Glb(std::string{kJson}).substr(0, 700)), nullptr);
    EXPECT_THAT(TakeWarnings(), HasSubstr("Torn: damaged model"));
}

// The names follow the walk through the children, not the order in the file, so putting Glove
// before Crate under Top swaps them. A mesh without a name takes that of its node. ReadMeshNames
// has to agree with ReadModel on the same bytes, entry by entry.
TEST(ModelFile, GivesItsMeshNamesInTheOrderOfTheReadModelsNodes) {
    constexpr std::string_view kMeshName = R"("name": "Wedge", )";
    const std::string unnamed = Replace(kJson, kMeshName, "");
    const std::pair<std::string, std::vector<std::string>> cases[]{
        {std::string{kJson}, {"Wedge", "Wedge"}},
        {unnamed, {"Crate", "Glove"}},
        {Replace(unnamed, R"("children": [1, 2, 4])", R"("children": [2, 4, 1])"), {"Glove", "Crate"}},
        // Without the skin the two nodes share one mesh, named by the first.
        {Replace(unnamed, R"("mesh": 0, "skin": 0)", R"("mesh": 0)"), {"Crate", "Crate"}},
    };
    for (const auto& [json, expected] : cases) {
        const std::string bytes = Glb(json);
        EXPECT_EQ(gltf::ReadMeshNames(bytes, "Sample"), expected) << json;
        const auto model = gltf::ReadModel(bytes, "Sample");
        ASSERT_TRUE(model) << json;
        std::vector<std::string> read;
        for (const ModelNode& node : model->nodes) {
            if (node.mesh)
                read.push_back(node.mesh->name);
        }
        EXPECT_EQ(read, expected) << json;
    }

    EXPECT_FALSE(gltf::ReadMeshNames(Glb(Replace(kJson, R"("children": [3])", R"("children": [0])")), "Sample"));
    EXPECT_THAT(TakeWarnings(), HasSubstr("Sample: damaged model: the nodes do not form a tree"));
}

TEST(ModelFile, NoChangedByteMakesAMeshThatReadsOutOfBounds) {
    const std::string sound = Glb(std::string{kJson});
    for (std::size_t at = 0; at < sound.size(); ++at) {
        std::string bytes = sound;
        // A digit becomes another digit, so the JSON still parses and a count, an offset or an
        // index goes wrong instead. Any other byte becomes one that is not valid in JSON text.
        bytes[at] = std::isdigit(static_cast<unsigned char>(bytes[at])) ? '9' : '\xFF';
        // A file that is refused counts as a model without nodes, so just the accepted ones are
        // checked. An index must stay below the number of vertices, or drawing would read past
        // their end.
        for (const ModelNode& node : gltf::ReadModel(bytes, "Sample").value_or(Model{}).nodes) {
            if (!node.mesh)
                continue;
            for (const std::uint32_t index : node.mesh->indices)
                ASSERT_LT(index, node.mesh->vertices.size()) << at;
        }
    }
    // Clears away the warnings that the many changed copies left behind; their wording does not
    // matter here.
    TakeWarnings();
}

} // namespace
} // namespace corvane
