/*
 * Reads a skeleton's description into a flat list of bones, parents before children, and makes
 * model nodes and skin weights from it. Bone positions, frames and rotations are held in the
 * figure's space. Nested blocks are walked recursively, and a `pair` block is walked twice to
 * mirror its limbs.
 */
#include "art/figure/skeleton.h"

#include "art/core/maker.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvane::art {
namespace {

constexpr std::size_t kMostInfluences = 4;

/// Shares a vertex among the bones of a chain by how far it lies beyond each joint.
void Weigh(Vertex& vertex, const Skeleton& skeleton, const std::vector<int>& chain) {
    // The first bone starts with the whole weight, and each further one takes part of what its
    // predecessor holds, so the sum stays 1 and the chain's order matters. Right at a joint
    // `beyond` is 0, and the share is halved.
    std::vector<std::pair<float, int>> shares{{1.0F, chain.front()}};
    for (const int index : std::span(chain).subspan(1)) {
        const Bone& bone = skeleton.bone(index);
        const float beyond = glm::dot(vertex.position - bone.position, bone.direction());
        const float passed = shares.back().first * glm::smoothstep(-bone.blend, bone.blend, beyond);
        shares.back().first -= passed;
        shares.emplace_back(passed, index);
    }
    std::ranges::sort(shares, std::greater());
    // Drops the smallest shares beyond four, or pads a short chain with zeros; the division below
    // restores a sum of 1.
    shares.resize(kMostInfluences);
    for (int slot = 0; const auto& [weight, index] : shares) {
        vertex.weights[slot] = weight;
        vertex.joints[slot++] = weight > 0 ? index : 0;
    }
    vertex.weights /= glm::dot(vertex.weights, Vec4(1));
}

} // namespace

REGISTER_KIND(skeleton);

std::string OnSide(Side side, std::string_view bone) {
    return fmt::format("{} {}", side == Side::Right ? 'R' : 'L', bone);
}

Skeleton::Skeleton(const Statement& declaration) : prefix_(declaration.name()), unit_(declaration.number("unit")) {
    AddBones(declaration, kNoNode, std::nullopt);
}

void Skeleton::AddBones(const Statement& block, int parent, std::optional<Side> side) {
    for (const Statement& line : block.children) {
        if (line.keyword == "bone") {
            AddBone(line, parent, side);
        } else if (line.keyword == "pair") {
            AddBones(line, parent, Side::Right);
            AddBones(line, parent, Side::Left);
        } else if (line.keyword == "chain") {
            // Names are kept as written and looked up in Skin(), so a chain may stand above its
            // bones and serve both sides.
            chains_[line.name()].assign(line.words.begin() + 1, line.words.end());
        } else if (line.keyword == "component" && parent != kNoNode) {
            bones_[static_cast<std::size_t>(parent)].components.push_back(ComponentFields(line));
        } else {
            line.Fail(fmt::format("'{}' means nothing here", line.keyword));
        }
    }
}

void Skeleton::AddBone(const Statement& line, int parent, std::optional<Side> side) {
    line.Allow({"at", "rot", "along", "blend"});
    const Vec3 mirror(side == Side::Left ? -1 : 1, 1, 1);
    const Bone above = parent == kNoNode ? Bone() : bone(parent);
    Bone added;
    added.name = side ? OnSide(*side, line.name()) : line.name();
    added.parent = parent;
    added.position = above.position + above.frame * (line.vec3("at") * mirror);
    // A mirror in x keeps turns about x and reverses those about y and z: 10, 20, 30 becomes 10,
    // -20, -30 on the left.
    added.frame = above.frame * Euler(line.vec3("rot", Vec3(0)) * Vec3(1, mirror.x, mirror.x));
    const Vec3 along = line.vec3("along", side ? -kUp : kUp);
    // Child lines are placed in `frame`, while `rotation` is what the model's joint gets. `along`
    // must not be parallel to x, or the cross product vanishes.
    added.rotation = added.frame * LookRotation(-kRight, glm::cross(kRight, along));
    added.blend = line.number("blend", 0.01F);
    bones_.push_back(std::move(added));
    // The bone is stored before its children are read, which keeps parents ahead of them;
    // MakeModel() relies on this.
    AddBones(line, static_cast<int>(bones_.size()) - 1, side);
}

int Skeleton::index(std::string_view name, Side side) const {
    const std::string paired = OnSide(side, name);
    // Takes `Hand` with a side as well as the full `R Hand`, for which `side` has no effect.
    const auto found =
        std::ranges::find_if(bones_, [&](const Bone& each) { return each.name == name || each.name == paired; });
    if (found == bones_.end()) {
        throw std::invalid_argument(fmt::format("the skeleton has no bone '{}'", name));
    }
    return static_cast<int>(found - bones_.begin());
}

Model Skeleton::MakeModel(std::string rootName) const {
    Model model;
    const int base = model.AddNode(prefix_, model.AddNode(std::move(rootName)));
    // The base node carries the unit as its scale, so bone positions below are divided by it.
    model.node(base).scale = Vec3(unit_);
    for (const Bone& each : bones_) {
        const Bone above = each.parent == kNoNode ? Bone() : bone(each.parent);
        const Quat toLocal = glm::inverse(above.rotation);
        // Joints are added in the order of the bones, so that one index serves both;
        // Motion::Bake() and MakeRig() count on it.
        model.joints.push_back(
            model.AddNode(prefix_ + ' ' + each.name,
                          each.parent == kNoNode ? base : model.joints[static_cast<std::size_t>(each.parent)],
                          toLocal * (each.position - above.position) / unit_, toLocal * each.rotation));
    }
    return model;
}

void Skeleton::Skin(Mesh& mesh, std::string_view boneOrChain, Side side) const {
    std::vector<int> chain;
    if (const auto found = chains_.find(boneOrChain); found != chains_.end()) {
        for (const std::string& name : found->second) {
            chain.push_back(index(name, side));
        }
    }
    // A chain goes before a bone of the same name; without a chain, or with an empty one, the name
    // must be a bone's.
    if (chain.empty()) {
        chain.push_back(index(boneOrChain, side));
    }
    for (Vertex& vertex : mesh.vertices) {
        Weigh(vertex, *this, chain);
    }
}

} // namespace corvane::art
