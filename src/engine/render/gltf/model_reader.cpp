/*
 * Turns the bytes of a binary glTF file into engine nodes and clips, or into mesh names alone.
 * Both entry points parse the bytes first; nodes and names then come from the same tree walk,
 * which hands each node to a visitor before its children, while clips are read straight from the
 * animation list. Node transforms and animation keys are mirrored alike, so that a clip fits the
 * nodes it moves. Failures travel as exceptions up to the entry points, which turn them into a
 * warning and an empty result.
 */
#include "engine/render/gltf/model_reader.h"

#include "engine/core/log.h"
#include "engine/render/gltf/mesh_reader.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <map>
#include <utility>

namespace corvane::gltf {
namespace {

constexpr int kDeepestNode = 256;

// glTF stores a rotation as x, y, z, w, while the constructor takes w first.
Quat RotationOf(Vec4 xyzw) {
    return glm::normalize(Quat{xyzw.w, xyzw.x, xyzw.y, xyzw.z});
}

void SplitMatrix(const Mat4& matrix, ModelNode& node) {
    const glm::mat3 axes{matrix};
    node.position = matrix[3];
    node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // A negative determinant means that the matrix mirrors, which no rotation can express, so one
    // axis takes the sign. For diag(1, -1, 1) the scale becomes (-1, 1, 1) and the rest is a half
    // turn about z.
    if (glm::determinant(axes) < 0)
        node.scale.x = -node.scale.x;
    // Dividing by the signed scale leaves pure rotation. An axis of length zero gives no finite
    // number here, which is why ReadTransform checks its result.
    node.rotation = glm::quat_cast(glm::mat3{axes[0] / node.scale.x, axes[1] / node.scale.y, axes[2] / node.scale.z});
}

void ReadTransform(const tinygltf::Node& source, ModelNode& node) {
    // glTF gives either a matrix or separate parts. An absent one is an empty list, so the size
    // tests leave the node's defaults alone; if both are there, the parts win because they are
    // read later.
    if (source.matrix.size() == 16)
        SplitMatrix(MirrorMatrix(glm::make_mat4(source.matrix.data())), node);
    if (source.translation.size() == 3)
        node.position = MirrorVector(glm::make_vec3(source.translation.data()));
    if (source.rotation.size() == 4)
        node.rotation = RotationOf(MirrorRotation(glm::make_vec4(source.rotation.data())));
    // Scale is not mirrored: flipping an axis before and after a scale along the axes cancels out.
    if (source.scale.size() == 3)
        node.scale = glm::make_vec3(source.scale.data());
    Require(IsFinite(node.position) && IsFinite(node.rotation) && IsFinite(node.scale), "a transform is not finite");
}

// The default scene is -1 when the file names none, and the first scene is then taken. A file
// without scenes has no roots, which is not an error.
std::vector<int> SceneRoots(const File& file) {
    return file->scenes.empty() ? std::vector<int>{} : At(file->scenes, std::max(file->defaultScene, 0)).nodes;
}

/// Visits the node at `index` and all below it in tree order. `visit(node, parent)` gives what the node's children
/// get as their parent. Fails unless the nodes form a tree.
template <typename Visit>
void Walk(const File& file, int index, int parent, int depth, std::vector<std::uint8_t>& seen, Visit& visit) {
    const tinygltf::Node& source = At(file->nodes, index);
    // A second visit means a cycle or a node with two parents. As `seen` is shared by all roots, a
    // node under two of them fails too. The depth limit bounds the recursion: depths 0 to 255
    // pass.
    Require(!std::exchange(At(seen, index), 1) && depth < kDeepestNode, "the nodes do not form a tree");
    // The visit comes before the children because they need its result as their parent.
    const int self = visit(source, parent);
    for (const int child : source.children)
        Walk(file, child, self, depth + 1, seen, visit);
}

/// Flattens the file's scene into tree order.
std::vector<ModelNode> ReadNodes(const File& file, std::string_view path) {
    MeshReader meshes{file, path};
    std::vector<ModelNode> nodes;
    const std::vector<int> roots = SceneRoots(file);
    // A single root becomes the model's root, with parent -1. With none or several, node 0 is made
    // up to hold them and named after the file: "props/crate.glb" gives "crate.glb", and a path
    // without a slash is used whole, since npos + 1 is 0.
    const bool hasOwnRoot = roots.size() == 1;
    if (!hasOwnRoot)
        nodes.emplace_back().name = path.substr(path.rfind('/') + 1);
    auto visit = [&](const tinygltf::Node& source, int parent) {
        // The reference holds only until the next emplace_back, which comes with the next visit.
        ModelNode& node = nodes.emplace_back();
        node.name = source.name;
        node.parent = parent;
        node.extras = source.extras_json_string;
        ReadTransform(source, node);
        if (source.mesh >= 0)
            node.mesh = meshes.MeshOf(source);
        // The index of the node just added; parents therefore stand before their children in the
        // list.
        return static_cast<int>(nodes.size()) - 1;
    };
    std::vector<std::uint8_t> seen(file->nodes.size());
    for (const int root : roots)
        Walk(file, root, hasOwnRoot ? -1 : 0, 0, seen, visit);
    return nodes;
}

/// The names that ReadNodes gives the nodes' meshes, in its order: a mesh that nodes share with the same skin is one
/// mesh, named as its first node gives it.
std::vector<std::string> ReadMeshNamesOf(const File& file) {
    std::map<std::pair<int, int>, std::string> named;
    std::vector<std::string> names;
    auto visit = [&](const tinygltf::Node& source, int) {
        if (source.mesh >= 0) {
            const std::string& own = At(file->meshes, source.mesh).name;
            // The key matches the one by which MeshReader keeps its meshes. A nameless mesh takes
            // the name of the first node that shows it, and later nodes with the same key repeat
            // that name.
            const auto [mesh, isNew] = named.try_emplace({source.mesh, source.skin}, own.empty() ? source.name : own);
            names.push_back(mesh->second);
        }
        return 0;
    };
    std::vector<std::uint8_t> seen(file->nodes.size());
    for (const int root : SceneRoots(file))
        Walk(file, root, 0, 0, seen, visit);
    return names;
}

std::optional<ModelChannel::Property> PropertyOf(std::string_view path) {
    using enum ModelChannel::Property;
    if (path == "translation")
        return Position;
    if (path == "rotation")
        return Rotation;
    if (path == "scale")
        return Scale;
    return std::nullopt;
}

ModelChannel ReadChannel(const File& file, const tinygltf::AnimationSampler& sampler, ModelChannel::Property property) {
    // Cubic samplers store two tangents beside each value, so their output would not pair up with
    // the times one to one.
    Require(sampler.interpolation != "CUBICSPLINE", "cubic animation is not supported");
    ModelChannel channel;
    channel.property = property;
    channel.stepped = sampler.interpolation == "STEP";
    // Times are scalars, but come as vectors with the number in x.
    for (const Vec4& time : file.Vectors(sampler.input))
        channel.times.push_back(time.x);
    channel.values = file.Vectors(sampler.output);
    // Equal times in a row pass. ReadClip relies on this check: it takes the last time as the
    // latest, which needs a sorted list that is not empty.
    Require(!channel.times.empty() && channel.times.size() == channel.values.size() &&
                std::ranges::is_sorted(channel.times),
            "an animation's keys are out of order or incomplete");
    // The same mirroring as in ReadTransform; scale keys stay as they are.
    for (Vec4& value : channel.values) {
        if (property == ModelChannel::Property::Position)
            value.x = -value.x;
        if (property == ModelChannel::Property::Rotation)
            value = MirrorRotation(value);
    }
    return channel;
}

ModelClip ReadClip(const File& file, const tinygltf::Animation& animation) {
    ModelClip clip;
    clip.name = animation.name;
    for (const tinygltf::AnimationChannel& source : animation.channels) {
        const auto property = PropertyOf(source.target_path);
        // Other targets, such as morph weights, are passed over before their sampler is read, so a
        // cubic one among them does not fail the file.
        if (!property)
            continue;
        ModelChannel channel = ReadChannel(file, At(animation.samplers, source.sampler), *property);
        // A channel finds its node by name, not by index, so clips can be read without the nodes.
        channel.node = At(file->nodes, source.target_node).name;
        // The clip lasts until the latest key of its channels: last keys at 1.2 and 0.8 give 1.2.
        clip.length = std::max(clip.length, channel.times.back());
        clip.channels.push_back(std::move(channel));
    }
    return clip;
}

} // namespace

std::optional<Model> ReadModel(std::string_view bytes, std::string_view path, ModelParts parts) {
    try {
        const File file{bytes};
        Model model;
        if (parts != ModelParts::Clips)
            model.nodes = ReadNodes(file, path);
        for (std::size_t at = 0; parts != ModelParts::Nodes && at < file->animations.size(); ++at)
            model.clips.push_back(ReadClip(file, file->animations[at]));
        return model;
    } catch (const std::exception& fault) {
        Log::Warning("{}: damaged model: {}", path, fault.what());
        return std::nullopt;
    }
}

std::optional<std::vector<std::string>> ReadMeshNames(std::string_view bytes, std::string_view path) {
    try {
        const File file{bytes};
        return ReadMeshNamesOf(file);
    } catch (const std::exception& fault) {
        Log::Warning("{}: damaged model: {}", path, fault.what());
        return std::nullopt;
    }
}

} // namespace corvane::gltf
