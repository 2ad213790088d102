#include "engine/render/gltf/model_reader.h"

#include "engine/core/log.h"
#include "engine/render/gltf/mesh_reader.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <utility>

namespace corvane::gltf {
namespace {

constexpr int kDeepestNode = 256;

Quat RotationOf(Vec4 xyzw) {
    return glm::normalize(Quat{xyzw.w, xyzw.x, xyzw.y, xyzw.z});
}

void SplitMatrix(const Mat4& matrix, ModelNode& node) {
    const glm::mat3 axes{matrix};
    node.position = matrix[3];
    node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    if (glm::determinant(axes) < 0)
        node.scale.x = -node.scale.x;
    node.rotation = glm::quat_cast(glm::mat3{axes[0] / node.scale.x, axes[1] / node.scale.y, axes[2] / node.scale.z});
}

void ReadTransform(const tinygltf::Node& source, ModelNode& node) {
    if (source.matrix.size() == 16)
        SplitMatrix(MirrorMatrix(glm::make_mat4(source.matrix.data())), node);
    if (source.translation.size() == 3)
        node.position = MirrorVector(glm::make_vec3(source.translation.data()));
    if (source.rotation.size() == 4)
        node.rotation = RotationOf(MirrorRotation(glm::make_vec4(source.rotation.data())));
    if (source.scale.size() == 3)
        node.scale = glm::make_vec3(source.scale.data());
    Require(IsFinite(node.position) && IsFinite(node.rotation) && IsFinite(node.scale), "a transform is not finite");
}

/// Flattens the file's scene into tree order.
class NodeReader {
public:
    NodeReader(const File& file, std::string_view path) : file_(file), meshes_(file, path), seen_(file->nodes.size()) {}

    std::vector<ModelNode> Read(std::string_view rootName) {
        const std::vector<int> roots =
            file_->scenes.empty() ? std::vector<int>{} : At(file_->scenes, std::max(file_->defaultScene, 0)).nodes;
        const bool hasOwnRoot = roots.size() == 1;
        if (!hasOwnRoot)
            nodes_.emplace_back().name = rootName;
        for (const int root : roots)
            Append(root, hasOwnRoot ? -1 : 0, 0);
        return std::move(nodes_);
    }

private:
    void Append(int index, int parent, int depth) {
        const tinygltf::Node& source = At(file_->nodes, index);
        Require(!std::exchange(At(seen_, index), 1) && depth < kDeepestNode, "the nodes do not form a tree");
        ModelNode& node = nodes_.emplace_back();
        node.name = source.name;
        node.parent = parent;
        node.extras = source.extras_json_string;
        ReadTransform(source, node);
        if (source.mesh >= 0)
            node.mesh = meshes_.MeshOf(source);
        const int self = static_cast<int>(nodes_.size()) - 1;
        for (const int child : source.children)
            Append(child, self, depth + 1);
    }

    const File& file_;
    MeshReader meshes_;
    std::vector<std::uint8_t> seen_;
    std::vector<ModelNode> nodes_;
};

/// Walks the file's scene in the same tree order as NodeReader, keeping only the names of the nodes' meshes.
class MeshNameReader {
public:
    explicit MeshNameReader(const File& file) : file_(file), seen_(file->nodes.size()) {}

    std::vector<std::string> Read() {
        const std::vector<int> roots =
            file_->scenes.empty() ? std::vector<int>{} : At(file_->scenes, std::max(file_->defaultScene, 0)).nodes;
        for (const int root : roots)
            Append(root, 0);
        return std::move(names_);
    }

private:
    void Append(int index, int depth) {
        const tinygltf::Node& source = At(file_->nodes, index);
        Require(!std::exchange(At(seen_, index), 1) && depth < kDeepestNode, "the nodes do not form a tree");
        if (source.mesh >= 0) {
            const std::string& own = At(file_->meshes, source.mesh).name;
            names_.push_back(own.empty() ? source.name : own);
        }
        for (const int child : source.children)
            Append(child, depth + 1);
    }

    const File& file_;
    std::vector<std::uint8_t> seen_;
    std::vector<std::string> names_;
};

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
    Require(sampler.interpolation != "CUBICSPLINE", "cubic animation is not supported");
    ModelChannel channel;
    channel.property = property;
    channel.stepped = sampler.interpolation == "STEP";
    for (const Vec4& time : file.Vectors(sampler.input))
        channel.times.push_back(time.x);
    channel.values = file.Vectors(sampler.output);
    Require(!channel.times.empty() && channel.times.size() == channel.values.size() &&
                std::ranges::is_sorted(channel.times),
            "an animation's keys are out of order or incomplete");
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
        if (!property)
            continue;
        ModelChannel channel = ReadChannel(file, At(animation.samplers, source.sampler), *property);
        channel.node = At(file->nodes, source.target_node).name;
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
            model.nodes = NodeReader{file, path}.Read(path.substr(path.rfind('/') + 1));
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
        return MeshNameReader{file}.Read();
    } catch (const std::exception& fault) {
        Log::Warning("{}: damaged model: {}", path, fault.what());
        return std::nullopt;
    }
}

} // namespace corvane::gltf
