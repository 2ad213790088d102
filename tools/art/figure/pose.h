#pragma once

#include "art/figure/skeleton.h"

namespace corvane::art {

/// The handles by which descriptions pose a figure, by name; docs/content/figures.md lists them.
class Controls {
public:
    Controls();

    /// Fails with the line's place if there is no such control.
    void Set(const std::string& name, Vec3 value, const Statement& line);
    /// Takes every option of the line as a control.
    void Set(const Statement& line);
    Vec3 at(const std::string& name) const { return values_.at(name); }

private:
    std::map<std::string, Vec3> values_;
};

/// Where every bone is, in the figure's space. Hands and feet reach their places by bending elbows and knees.
class Pose {
public:
    /// `pin` keeps a bone at a place by shifting one above it, before the limbs are solved.
    struct Pin {
        int bone = kNoNode;
        int shifted = kNoNode;
        Vec3 place{0};
    };

    Pose(const Skeleton& skeleton, const Controls& controls, std::span<const Pin> pins = {});

    Vec3 position(int bone) const { return joints_.at(static_cast<std::size_t>(bone)).position; }
    Vec3 localPosition(int bone) const;
    Quat localRotation(int bone) const;
    /// The origin and axes of what the hand holds: z along the barrel, y up.
    Mat4 grip(Side side) const;
    /// By how much the worse hand falls short of its place.
    float shortfall() const { return shortfall_; }
    /// Moves a skinned mesh from rest into this pose.
    Mesh Apply(Mesh mesh) const;

private:
    struct Joint {
        Vec3 position{0};
        Quat turn = kNoRotation; ///< From rest.
    };

    Joint& joint(int bone) { return joints_.at(static_cast<std::size_t>(bone)); }
    const Joint& joint(int bone) const { return joints_.at(static_cast<std::size_t>(bone)); }
    Quat rotation(int bone) const;
    void Follow(int bone);
    void PoseTrunk(const Controls& controls);
    void Shift(const Pin& pin);
    void PoseArms(const Controls& controls);
    void PoseArm(Side side, Vec3 place, Quat aim, Vec3 elbow);
    void PoseLeg(Side side, const Controls& controls);
    /// Bends the two bones above `end` towards `pole`, and gives the distance that is left to `target`.
    float Reach(int end, Vec3 target, Vec3 pole, Vec3 poleAtRest);

    const Skeleton& skeleton_;
    std::vector<Joint> joints_;
    float shortfall_ = 0;
};

} // namespace corvane::art
