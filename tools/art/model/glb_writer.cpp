/*
 * Turns a model into the bytes of a binary glTF file. Materials and nodes are copied one for one
 * and in order, so a number that refers to one in the model, such as a parent, joint or track
 * target, is valid in the file unchanged. Vertex data, skin matrices and animation keys all go
 * through AddAccessor, which appends them to a single buffer. The change of handedness is made
 * piece by piece: in positions, normals, rotations, translations, bind matrices and the winding of
 * triangles, which have to agree with one another.
 */
#include "art/model/model.h"

#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <sstream>

namespace corvane::art {
namespace {

// glTF is right-handed, so everything is mirrored in x on the way out.
constexpr Vec3 kMirror{-1, 1, 1};
// glTF wants data to start at a multiple of its component size, and the largest components here,
// floats and 32-bit indices, take 4 bytes.
constexpr std::size_t kAlignment = 4;

// Mirroring in x keeps turns about x and reverses those about y and z: a quarter turn about y, (0,
// 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71). The result is in glTF's order, with w last.
Vec4 Mirrored(Quat rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

// Converts nested values by calling itself. Whole numbers are kept apart from fractions and have
// to fit an int; a null ends up in the string case, where the JSON library throws.
tinygltf::Value ToValue(const nlohmann::json& json) {
    if (json.is_object()) {
        tinygltf::Value::Object object;
        for (const auto& [key, value] : json.items()) {
            object[key] = ToValue(value);
        }
        return tinygltf::Value(std::move(object));
    }
    if (json.is_array()) {
        tinygltf::Value::Array array;
        std::ranges::transform(json, std::back_inserter(array), ToValue);
        return tinygltf::Value(std::move(array));
    }
    if (json.is_number()) {
        return json.is_number_integer() ? tinygltf::Value(json.get<int>()) : tinygltf::Value(json.get<double>());
    }
    return json.is_boolean() ? tinygltf::Value(json.get<bool>()) : tinygltf::Value(json.get<std::string>());
}

tinygltf::Value ToExtras(const Fields& fields) {
    // A default value has the null type, which tinygltf leaves out of the file.
    return fields.empty() ? tinygltf::Value() : ToValue(nlohmann::json::parse(fields.json()));
}

template <typename Items, typename Convert>
auto Map(const Items& items, Convert convert) {
    // The call inside decltype is not carried out, so an empty list is fine.
    std::vector<decltype(convert(items.front()))> result;
    result.reserve(items.size());
    std::ranges::transform(items, std::back_inserter(result), convert);
    return result;
}

// Returns the index of the new item, since glTF objects refer to each other by index.
template <typename Item>
int Push(std::vector<Item>& items, Item item) {
    items.push_back(std::move(item));
    return static_cast<int>(items.size()) - 1;
}

/// Fills a glTF document from a model.
class GlbWriter {
public:
    explicit GlbWriter(const Model& model) : model_(model) {
        file_.asset.generator = "corvane-art";
        // The one buffer has to exist before the first AddAccessor, which appends to the front
        // buffer.
        file_.buffers.emplace_back();
        file_.defaultScene = Push(file_.scenes, {});
    }

    std::string Write() {
        for (const Material& material : model_.materials) {
            AddMaterial(material);
        }
        for (const Node& node : model_.nodes) {
            AddNode(node);
        }
        if (!model_.joints.empty()) {
            AddSkin();
        }
        for (const Clip& clip : model_.clips) {
            AddClip(clip);
        }
        // glTF does not allow a buffer of zero length, so a model without any data goes without
        // one.
        if (file_.accessors.empty()) {
            file_.buffers.clear();
        }
        std::ostringstream bytes;
        // The two flags ask for no pretty printing and for the binary form.
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file_, bytes, false, true)) {
            throw std::runtime_error("cannot encode the model");
        }
        return std::move(bytes).str();
    }

private:
    // Copies the items byte by byte, so their type must be laid out just as glTF expects, without
    // gaps. The padding goes after the data and is not counted in the view's length: 13 bytes
    // would grow to 16, ready for the next view. glTF has no accessor with a count of 0, so
    // AddMesh and AddChannel pass over empty input.
    template <typename Item>
    int AddAccessor(const std::vector<Item>& items, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        std::vector<unsigned char>& data = file_.buffers.front().data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = items.size() * sizeof(Item);
        const auto* first = reinterpret_cast<const unsigned char*>(items.data());
        data.insert(data.end(), first, first + view.byteLength);
        data.resize((data.size() + kAlignment - 1) / kAlignment * kAlignment);

        tinygltf::Accessor accessor;
        accessor.bufferView = Push(file_.bufferViews, view);
        accessor.count = items.size();
        accessor.type = type;
        accessor.componentType = componentType;
        return Push(file_.accessors, accessor);
    }

    void AddMaterial(const Material& material) {
        tinygltf::Material& added = file_.materials.emplace_back();
        added.name = material.name;
        // The glTF default is 1, which would make everything look like metal.
        added.pbrMetallicRoughness.metallicFactor = 0;
        // A copy, because the model is const and the shine is added to the fields.
        Fields fields = material.fields;
        added.extras = ToExtras(material.shine > 0 ? fields.SetNumber("shine", material.shine) : fields);
    }

    int AddPositions(const Mesh& mesh) {
        const int index = AddAccessor(Map(mesh.vertices, [](const Vertex& each) { return each.position * kMirror; }),
                                      TINYGLTF_TYPE_VEC3);
        const Bounds bounds = mesh.bounds();
        // glTF requires the bounds of positions. Mirroring swaps the ends in x: a mesh from 1 to 3
        // now runs from -3 to -1.
        file_.accessors.back().minValues = {-bounds.high.x, bounds.low.y, bounds.low.z};
        file_.accessors.back().maxValues = {-bounds.low.x, bounds.high.y, bounds.high.z};
        return index;
    }

    int AddColors(const Mesh& mesh) {
        const auto toBytes = [](const Vertex& each) {
            // Adding 0.5 rounds to the nearest step, so 0.5 becomes 128. The clamp comes first, as
            // a value above 1 would not fit a byte.
            return glm::u8vec4(glm::clamp(each.color, 0.0F, 1.0F) * 255.0F + 0.5F);
        };
        const int index =
            AddAccessor(Map(mesh.vertices, toBytes), TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
        // Tells readers to map 0 to 255 back to 0 to 1.
        file_.accessors.back().normalized = true;
        return index;
    }

    tinygltf::Primitive MakePrimitive(const Surface& surface, bool skinned) {
        const std::vector<Vertex>& vertices = surface.mesh.vertices;
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        // A number past the end of the materials is written as -1, which stands for no material.
        primitive.material = surface.material < std::ssize(model_.materials) ? surface.material : -1;
        std::map<std::string, int>& attributes = primitive.attributes;
        attributes["POSITION"] = AddPositions(surface.mesh);
        attributes["NORMAL"] =
            AddAccessor(Map(vertices, [](const Vertex& each) { return each.normal * kMirror; }), TINYGLTF_TYPE_VEC3);
        attributes["COLOR_0"] = AddColors(surface.mesh);
        // Coordinates that are all zero carry nothing, so the attribute is left out to save space.
        if (std::ranges::any_of(vertices, [](const Vertex& each) { return each.uv != Vec2(0); })) {
            attributes["TEXCOORD_0"] =
                AddAccessor(Map(vertices, [](const Vertex& each) { return each.uv; }), TINYGLTF_TYPE_VEC2);
        }
        if (skinned) {
            // glTF reads these as places in the skin's joint list, not as node numbers, and a byte
            // can hold 0 to 255.
            attributes["JOINTS_0"] =
                AddAccessor(Map(vertices, [](const Vertex& each) { return glm::u8vec4(each.joints); }),
                            TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
            attributes["WEIGHTS_0"] =
                AddAccessor(Map(vertices, [](const Vertex& each) { return each.weights; }), TINYGLTF_TYPE_VEC4);
        }
        std::vector<std::uint32_t> indices = surface.mesh.indices;
        for (std::size_t at = 0; at < indices.size(); at += 3) {
            // Mirroring turns triangles inside out, and swapping two corners turns them back: 0,
            // 1, 2 becomes 0, 2, 1. The number of indices must be a multiple of 3.
            std::swap(indices[at + 1], indices[at + 2]);
        }
        primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        return primitive;
    }

    int AddMesh(const Node& node) {
        tinygltf::Mesh mesh;
        mesh.name = node.name;
        for (const Surface& surface : node.surfaces) {
            if (!surface.mesh.empty()) {
                mesh.primitives.push_back(MakePrimitive(surface, node.skinned));
            }
        }
        // A glTF mesh needs at least one primitive, so a node with nothing to draw gets -1, for no
        // mesh.
        return mesh.primitives.empty() ? -1 : Push(file_.meshes, std::move(mesh));
    }

    void AddNode(const Node& node) {
        tinygltf::Node added;
        added.name = node.name;
        added.translation = {-node.position.x, node.position.y, node.position.z};
        const Vec4 rotation = Mirrored(node.rotation);
        added.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        // The scale stays as it is, since mirroring an axis does not change how far things stretch
        // along it.
        added.scale = {node.scale.x, node.scale.y, node.scale.z};
        added.mesh = AddMesh(node);
        // There is one skin for the whole file, and AddSkin makes it after the nodes; 0 is the
        // index it will have.
        added.skin = node.skinned && added.mesh >= 0 ? 0 : -1;
        Fields extras = node.extras;
        added.extras = ToExtras(node.components.empty() ? extras : extras.SetList("components", node.components));
        const int index = Push(file_.nodes, std::move(added));
        if (node.parent == kNoNode) {
            file_.scenes.front().nodes.push_back(index);
        } else {
            // The parent has to come before its children in the model; `at` throws if it has not
            // been added yet.
            file_.nodes.at(static_cast<std::size_t>(node.parent)).children.push_back(index);
        }
    }

    void AddSkin() {
        const Mat4 mirror = Compose(Vec3(0), kNoRotation, kMirror);
        // Mirrors, applies the matrix and mirrors back, which expresses the same motion in glTF's
        // space. A joint at x = 2 has an inverse that moves by -2; this turns it into +2, to match
        // the node, now at -2.
        const auto inverseBind = [&](int joint) { return mirror * glm::inverse(model_.worldMatrix(joint)) * mirror; };
        tinygltf::Skin& skin = file_.skins.emplace_back();
        skin.joints = model_.joints;
        // Names the first joint as the root of the skeleton, so the others should descend from it.
        skin.skeleton = model_.joints.front();
        skin.inverseBindMatrices = AddAccessor(Map(model_.joints, inverseBind), TINYGLTF_TYPE_MAT4);
    }

    // Shares one accessor among all channels of equal length and key count. For 2 seconds and 5
    // keys the times are 0, 0.5, 1, 1.5 and 2. A count of 1 would divide by zero, but AddChannel
    // passes at least 2.
    int Times(float seconds, std::size_t count) {
        const auto [known, added] = times_.try_emplace({seconds, count});
        if (added) {
            std::vector<float> times;
            for (std::size_t key = 0; key < count; ++key) {
                times.push_back(static_cast<float>(key) / static_cast<float>(count - 1) * seconds);
            }
            known->second = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
            // glTF requires the bounds of key times. The last key is exactly `seconds`, as its
            // fraction is 1.
            file_.accessors.back().minValues = {0};
            file_.accessors.back().maxValues = {seconds};
        }
        return known->second;
    }

    template <typename Key>
    void AddChannel(const Clip& clip, int node, const char* path, std::vector<Key> keys) {
        if (keys.empty()) {
            return;
        }
        // A steady value keeps its first and last key, so that the clip keeps its length.
        if (std::ranges::count(keys, keys.front()) == std::ssize(keys)) {
            // A single key counts as steady as well, and grows to two here.
            keys.resize(2, Key(keys.front()));
        }
        tinygltf::AnimationSampler sampler;
        sampler.input = Times(clip.seconds, keys.size());
        sampler.output = AddAccessor(keys, Key::length() == 3 ? TINYGLTF_TYPE_VEC3 : TINYGLTF_TYPE_VEC4);
        tinygltf::Animation& animation = file_.animations.back();
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        // The sampler's index counts within its own animation, not across the file.
        channel.sampler = Push(animation.samplers, sampler);
        channel.target_node = node;
        channel.target_path = path;
    }

    // The new animation has to be in place first, because AddChannel writes to the last one.
    // Scales go out unmirrored, as in AddNode.
    void AddClip(const Clip& clip) {
        file_.animations.emplace_back().name = clip.name;
        for (const Track& track : clip.tracks) {
            AddChannel(clip, track.node, "translation", Map(track.positions, [](Vec3 key) { return key * kMirror; }));
            AddChannel(clip, track.node, "rotation", Map(track.rotations, Mirrored));
            AddChannel(clip, track.node, "scale", track.scales);
        }
    }

    const Model& model_;
    tinygltf::Model file_;
    std::map<std::pair<float, std::size_t>, int> times_;
};

} // namespace

std::string ToGlb(const Model& model) {
    return GlbWriter(model).Write();
}

} // namespace corvane::art
