#pragma once

#include "art/model/model.h"

#include <map>

namespace corvane::art {

enum class Side { Right, Left };

/// "R Hand" or "L Hand".
std::string OnSide(Side side, std::string_view bone);

struct Bone {
    std::string name; ///< Without the skeleton's prefix.
    int parent = kNoNode;
    Vec3 position{0};            ///< At rest, in the figure's space, like the two rotations.
    Quat frame = kNoRotation;    ///< What descriptions model in: upright for the trunk, hanging down for a limb.
    Quat rotation = kNoRotation; ///< What the engine sees: the bone runs along its -x, and z is the figure's left.
    float blend = 0;             ///< How far on either side of the joint the skin is shared with the parent.
    std::vector<Fields> components;

    Vec3 direction() const { return rotation * -kRight; }
};

/// The bones that every figure, costume and clip share.
class Skeleton {
public:
    explicit Skeleton(const Statement& declaration);

    const std::vector<Bone>& bones() const { return bones_; }
    const Bone& bone(int index) const { return bones_.at(static_cast<std::size_t>(index)); }
    /// Also finds a paired bone by its plain name and `side`. Throws if there is none.
    int index(std::string_view name, Side side = Side::Right) const;
    /// Whether the bone is `top` or hangs below it.
    bool isWithin(int index, int top) const {
        return index == top || (index != kNoNode && isWithin(bone(index).parent, top));
    }
    /// Metres for each unit of a bone's own space.
    float unit() const { return unit_; }

    /// A model of the bare skeleton below one root; bone n is `joints[n]`.
    Model MakeModel(std::string rootName) const;
    /// Binds a mesh at rest to one bone, or along a chain of bones.
    void Skin(Mesh& mesh, std::string_view boneOrChain, Side side) const;

private:
    void AddBones(const Statement& block, int parent, std::optional<Side> side);
    void AddBone(const Statement& line, int parent, std::optional<Side> side);

    std::string prefix_;
    float unit_ = 1;
    std::vector<Bone> bones_;
    std::map<std::string, std::vector<std::string>, std::less<>> chains_;
};

} // namespace corvane::art
