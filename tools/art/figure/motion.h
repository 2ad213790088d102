#pragma once

#include "art/figure/pose.h"

namespace corvane::art {

/// One `clip` block: a resting `pose`, and `key` lines through which the controls move smoothly.
class Motion {
public:
    Motion(const Skeleton& skeleton, const Statement& clip);

    /// `phase` runs from 0 to 1.
    Pose at(float phase) const;
    /// The keyframes for `model`, which holds the skeleton.
    Clip Bake(const Model& model) const;

private:
    /// A control's values by phase.
    using Curve = std::map<float, Vec3>;

    void AddKey(const Statement& line);
    void Close(Curve& curve, Vec3 resting) const;

    const Skeleton& skeleton_;
    const Statement& clip_;
    Controls resting_;
    std::map<std::string, Curve> curves_;
    std::vector<Pose::Pin> pins_;
};

} // namespace corvane::art
