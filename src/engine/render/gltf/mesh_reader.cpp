/*
 * Turns the meshes and materials of a glTF file into the engine's own. The constructor reads
 * pictures and then materials, so that primitives can look them up by index. MeshOf builds a mesh
 * at the first request for a pair of mesh and skin: AppendPrimitive adds vertices and triangles,
 * AppendInfluences ties those vertices to joints, and DescribeJoints finally fills in the joints
 * that were used. Geometry and bind matrices are mirrored along x on the way, and triangles are
 * turned round to match.
 */
#include "engine/render/gltf/mesh_reader.h"

#include "engine/core/data.h"
#include "engine/render/colors.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace corvane::gltf {
namespace {

constexpr int kFullWeight = 255;

// Channels that the file leaves out keep the fallback's value: an emissive factor of three numbers
// takes its alpha from kBlack, and an empty list gives the fallback itself.
Color ColorOf(const std::vector<double>& channels, Color fallback) {
    Vec4 color = ToVec4(fallback);
    for (int index = 0; index < Vec4::length() && index < std::ssize(channels); ++index) {
        color[index] = static_cast<float>(At(channels, index));
    }
    return ToColor(color);
}

std::shared_ptr<Material> ReadMaterial(const File& file, const tinygltf::Material& source,
                                       const std::vector<std::shared_ptr<const Texture>>& images) {
    auto material = std::make_shared<Material>();
    material->name = source.name;
    material->color = ColorOf(source.pbrMetallicRoughness.baseColorFactor, kWhite);
    material->emissive = ColorOf(source.emissiveFactor, kBlack);
    material->doubleSided = source.doubleSided;
    if (source.alphaMode == "MASK")
        material->blend = Blend::Cutout;
    if (source.alphaMode == "BLEND")
        material->blend = Blend::Alpha;
    // The material names a texture, and the texture names the picture; a negative index means that
    // there is none.
    if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0) {
        material->texture = At(images, At(file->textures, texture).source);
    }
    // The extras are read last, so whatever Read sets replaces the values taken from the standard
    // fields.
    if (const auto extras = Data::Parse(source.extras_json_string))
        material->Read(*extras);
    return material;
}

/// Empty when the primitive lacks the attribute.
std::vector<Vec4> Attribute(const File& file, const tinygltf::Primitive& primitive, const char* name,
                            std::size_t vertexCount, Vec4 filler = Vec4{0}) {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end())
        return {};
    std::vector<Vec4> values = file.Vectors(found->second, filler);
    Require(values.size() == vertexCount, "a mesh's attributes differ in length");
    return values;
}

std::vector<std::uint32_t> Triangles(const File& file, const tinygltf::Primitive& primitive, std::size_t vertexCount) {
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not a triangle list");
    // A primitive without indices uses its vertices in order, so the list starts as 0, 1, 2 and so
    // on.
    std::vector<std::uint32_t> indices(vertexCount);
    std::iota(indices.begin(), indices.end(), 0u);
    if (primitive.indices >= 0)
        indices = file.Indices(primitive.indices);
    // The swap below reaches two places past each triangle's first index, so the list must hold
    // whole triangles. The range check that follows lets later code index vertices without checks
    // of its own.
    Require(indices.size() % 3 == 0, "a triangle lacks a corner");
    for (const std::uint32_t index : indices)
        Require(index < vertexCount, "a triangle names a missing vertex");
    // Mirroring turned every triangle inside out.
    for (std::size_t first = 0; first < indices.size(); first += 3)
        std::swap(indices[first + 1], indices[first + 2]);
    return indices;
}

// Adds each triangle's unit normal to its three corners, so large and small triangles count alike.
// The indices are relative to the span, and the positions must already be mirrored to agree with
// the swapped corners. The sums are left for AppendPrimitive to normalise.
void AddFaceNormals(std::span<MeshVertex> vertices, std::span<const std::uint32_t> indices) {
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const auto corners = indices.subspan(first, 3);
        const Vec3 origin = vertices[corners[0]].position;
        const Vec3 face = glm::cross(vertices[corners[1]].position - origin, vertices[corners[2]].position - origin);
        for (const std::uint32_t corner : corners)
            vertices[corner].normal += Normalized(face);
    }
}

/// Bytes that sum to a full weight exactly; anything less would pull the vertex towards the world's origin.
glm::u8vec4 PackWeights(Vec4 weights) {
    weights = glm::max(weights, 0.0f);
    const float sum = weights.x + weights.y + weights.z + weights.w;
    // Written as a negation so that NaN fails as well. Large finite weights can still add up to
    // infinity, and a vertex without usable weights follows its first joint alone.
    if (!(sum > 0) || !std::isfinite(sum))
        return {kFullWeight, 0, 0, 0};
    // The conversion cuts off fractions, so the bytes can fall short of 255: two weights of 0.5
    // become 127 and 127.
    glm::ivec4 packed{weights / sum * float{kFullWeight}};
    int heaviest = 0;
    for (int index = 1; index < Vec4::length(); ++index) {
        if (weights[index] > weights[heaviest])
            heaviest = index;
    }
    // The heaviest influence takes what is missing, where it shows least; of equals, the first
    // does, so 127 and 127 become 128 and 127.
    packed[heaviest] += kFullWeight - packed.x - packed.y - packed.z - packed.w;
    return packed;
}

} // namespace

MeshReader::MeshReader(const File& file, std::string_view modelName) : file_(file) {
    std::vector<std::shared_ptr<const Texture>> images;
    // The list keeps the file's order, since textures refer to pictures by their position in it.
    // The same holds for materials_ below.
    for (const tinygltf::Image& image : file->images) {
        Require(image.bufferView >= 0, "a picture is not embedded");
        images.push_back(Texture::FromPng(std::string(modelName), std::string(file.Bytes(image.bufferView))));
    }
    for (const tinygltf::Material& material : file->materials)
        materials_.push_back(ReadMaterial(file, material, images));
}

// The skin is part of the key because the same vertices tied to another skin get other joints and
// matrices.
std::shared_ptr<const Mesh> MeshReader::MeshOf(const tinygltf::Node& node) {
    // This refers to the map's own entry, which is filled only at the end. If reading throws, the
    // entry stays null and a later call tries again.
    std::shared_ptr<const Mesh>& known = meshes_[{node.mesh, node.skin}];
    if (known)
        return known;

    const tinygltf::Mesh& source = At(file_->meshes, node.mesh);
    const tinygltf::Skin* skin = node.skin >= 0 ? &At(file_->skins, node.skin) : nullptr;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = source.name.empty() ? node.name : source.name;
    // Shared by all primitives of the mesh, so that a joint has the same slot in each part.
    std::map<int, std::uint8_t> slots;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        // Noted before the primitive is appended, so that AppendInfluences can find the vertices
        // that it added.
        const std::size_t firstVertex = mesh->vertices.size();
        AppendPrimitive(primitive, *mesh);
        if (skin)
            AppendInfluences(primitive, *skin, *mesh, slots, firstVertex);
    }
    // This waits for the last primitive, as each one may add slots.
    if (skin)
        DescribeJoints(*skin, slots, *mesh);
    mesh->Tighten();
    return known = mesh;
}

void MeshReader::AppendPrimitive(const tinygltf::Primitive& primitive, Mesh& mesh) const {
    Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
    const std::vector<Vec4> positions = file_.Vectors(primitive.attributes.at("POSITION"));
    const std::size_t count = positions.size();
    const std::vector<Vec4> normals = Attribute(file_, primitive, "NORMAL", count);
    const std::vector<Vec4> uvs = Attribute(file_, primitive, "TEXCOORD_0", count);
    const std::vector<Vec4> colors = Attribute(file_, primitive, "COLOR_0", count, Vec4{1});
    const std::vector<std::uint32_t> indices = Triangles(file_, primitive, count);

    // The primitive's indices count from its own first vertex and must be shifted into the shared
    // list: with 100 vertices already there, index 2 becomes 102.
    const auto firstVertex = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t index = 0; index < count; ++index) {
        MeshVertex& vertex = mesh.vertices.emplace_back();
        vertex.position = MirrorVector(positions[index]);
        vertex.normal = normals.empty() ? Vec3{0} : MirrorVector(normals[index]);
        if (!uvs.empty())
            vertex.uv = uvs[index];
        if (!colors.empty())
            vertex.color = ToBytes(colors[index]);
        mesh.bounds.Add(vertex.position);
    }
    // Taken only after the last vertex is added, since growth may move the vertices and leave a
    // span dangling.
    const std::span<MeshVertex> added = std::span(mesh.vertices).subspan(firstVertex);
    if (normals.empty())
        AddFaceNormals(added, indices);
    // Normals from the file are brought to unit length here too. One that comes out as zero, as
    // when opposite faces cancel out, becomes kUp so that lighting has a direction to work with.
    for (MeshVertex& vertex : added) {
        const Vec3 unit = Normalized(vertex.normal);
        vertex.normal = unit == Vec3{0} ? kUp : unit;
    }

    // The part's start is the length of the index list before its own indices are appended, so
    // this must come first. Each part gets one material at the same position in mesh.materials.
    mesh.parts.push_back({static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(indices.size())});
    for (const std::uint32_t index : indices)
        mesh.indices.push_back(firstVertex + index);
    mesh.materials.push_back(primitive.material >= 0 ? At(materials_, primitive.material) : plainMaterial_);
}

// Only joints that move something get a slot, so a glove costs three matrices and not the whole skeleton's.
void MeshReader::AppendInfluences(const tinygltf::Primitive& primitive, const tinygltf::Skin& skin, Mesh& mesh,
                                  std::map<int, std::uint8_t>& slots, std::size_t firstVertex) const {
    const std::size_t count = mesh.vertices.size() - firstVertex;
    const std::vector<Vec4> joints = Attribute(file_, primitive, "JOINTS_0", count);
    const std::vector<Vec4> weights = Attribute(file_, primitive, "WEIGHTS_0", count);
    // Attribute returns an empty list for a missing attribute, which this turns into a fault.
    Require(joints.size() == count && weights.size() == count, "a skinned mesh has no joints or weights");
    for (std::size_t index = 0; index < count; ++index) {
        MeshVertex& vertex = mesh.vertices[firstVertex + index];
        vertex.weights = PackWeights(weights[index]);
        for (int influence = 0; influence < Vec4::length(); ++influence) {
            // Tests the packed byte and not the file's weight: 0.003 beside a heavier influence
            // packs to 0 and so claims no slot.
            if (vertex.weights[influence] == 0)
                continue;
            const float joint = joints[index][influence];
            Require(joint >= 0 && joint < static_cast<float>(skin.joints.size()), "a vertex names a missing joint");
            const auto nextSlot = static_cast<std::uint8_t>(slots.size());
            // The next slot is used only if the joint is new: joints 7, 2 and 7 get slots 0, 1 and
            // 0. The vertex stores the slot, not the file's joint number.
            vertex.joints[influence] = slots.try_emplace(static_cast<int>(joint), nextSlot).first->second;
            Require(slots.size() <= Mesh::kMaxJoints, "a mesh uses too many joints");
        }
    }
}

void MeshReader::DescribeJoints(const tinygltf::Skin& skin, const std::map<int, std::uint8_t>& slots,
                                Mesh& mesh) const {
    // A skin without matrices gets the identity for every joint.
    const std::vector<Mat4> inverseBinds = skin.inverseBindMatrices >= 0 ? file_.Matrices(skin.inverseBindMatrices)
                                                                         : std::vector(skin.joints.size(), Mat4{1});
    // Without a named skeleton, the first joint serves as the root.
    const int root = skin.skeleton >= 0 ? skin.skeleton : At(skin.joints, 0);
    mesh.rootBone = At(file_->nodes, root).name;
    // The root need not be one of the joints; if it is not, rootInverseBind keeps its initial
    // value.
    if (const auto found = std::ranges::find(skin.joints, root); found != skin.joints.end()) {
        mesh.rootInverseBind = MirrorMatrix(At(inverseBinds, static_cast<int>(found - skin.joints.begin())));
    }
    mesh.joints.resize(slots.size());
    // The keys are positions in skin.joints, which lead on to nodes, and the slots run from 0
    // without gaps, so every joint in the mesh is filled. The file may hold fewer matrices than
    // joints, which At catches.
    for (const auto& [joint, slot] : slots) {
        mesh.joints[slot].name = At(file_->nodes, At(skin.joints, joint)).name;
        mesh.joints[slot].inverseBind = MirrorMatrix(At(inverseBinds, joint));
    }
    // Each joint's bounds enclose the unposed positions of the vertices it moves, however lightly.
    // Influences of weight 0 are passed over because AppendInfluences gave them no slot.
    for (const MeshVertex& vertex : mesh.vertices) {
        for (int influence = 0; influence < Vec4::length(); ++influence) {
            if (vertex.weights[influence] == 0)
                continue;
            mesh.joints[vertex.joints[influence]].bounds.Add(vertex.position);
        }
    }
}

} // namespace corvane::gltf
