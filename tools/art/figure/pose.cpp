/*
 * Solves where the bones stand for a set of named controls. The trunk is laid out from the pelvis
 * upwards, pins then shift parts of it, and arms and legs are bent last, from wherever the trunk
 * has left them. A joint stores its position and its turn from rest, both in the figure's space;
 * local transforms and skinned meshes are derived from these.
 */
#include "art/figure/pose.h"

#include <fmt/format.h>

#include <algorithm>

namespace corvane::art {
namespace {

/// How a weapon sits in a hand bone; the left hand's is its mirror image in z.
const Quat kGripRotation = Euler({0, -90, 180});
constexpr Vec3 kGripPosition{-0.4F, 0, 0.1F};

/// Between these heights of the ankle, the toes go from lying on the ground to following the foot.
constexpr float kToesPlanted = 0.2F;
constexpr float kToesFree = 0.3F;

Vec3 GripPosition(Side side) {
    return kGripPosition * Vec3(1, 1, side == Side::Right ? 1 : -1);
}

} // namespace

// Set() accepts just the names made here, so a new control must be added to this constructor.
Controls::Controls() {
    for (const char* name :
         {"hips", "hipsTurn", "waist", "ribs", "chest", "head", "hunch", "right", "rightTurn", "left", "leftTurn",
          "support", "supportTurn", "hold", "rightFoot", "rightFootTurn", "leftFoot", "leftFootTurn"}) {
        values_[name] = Vec3(0);
    }
    values_["rightElbow"] = values_["leftElbow"] = -kForward;
    values_["rightKnee"] = values_["leftKnee"] = kForward;
}

void Controls::Set(const std::string& name, Vec3 value, const Statement& line) {
    const auto found = values_.find(name);
    if (found == values_.end()) {
        line.Fail(fmt::format("a pose has no control '{}'", name));
    }
    found->second = value;
}

void Controls::Set(const Statement& line) {
    for (const auto& [name, value] : line.options) {
        Set(name, line.toVec3(value), line);
    }
}

Pose::Pose(const Skeleton& skeleton, const Controls& controls, std::span<const Pin> pins)
    : skeleton_(skeleton), joints_(skeleton.bones().size()) {
    PoseTrunk(controls);
    for (const Pin& pin : pins) {
        Shift(pin);
    }
    PoseArms(controls);
    PoseLeg(Side::Right, controls);
    PoseLeg(Side::Left, controls);
}

Quat Pose::rotation(int bone) const {
    return bone == kNoNode ? kNoRotation : joint(bone).turn * skeleton_.bone(bone).rotation;
}

Vec3 Pose::localPosition(int bone) const {
    const int parent = skeleton_.bone(bone).parent;
    const Vec3 origin = parent == kNoNode ? Vec3(0) : position(parent);
    // Measured in the parent's axes and the skeleton's unit, as Skeleton::MakeModel() lays out its
    // nodes.
    return glm::inverse(rotation(parent)) * (position(bone) - origin) / skeleton_.unit();
}

Quat Pose::localRotation(int bone) const {
    return glm::normalize(glm::inverse(rotation(skeleton_.bone(bone).parent)) * rotation(bone));
}

Mat4 Pose::grip(Side side) const {
    const int hand = skeleton_.index("Hand", side);
    return Compose(position(hand) + rotation(hand) * GripPosition(side) * skeleton_.unit(),
                   rotation(hand) * kGripRotation);
}

Mesh Pose::Apply(Mesh mesh) const {
    for (Vertex& vertex : mesh.vertices) {
        Vec3 moved(0);
        Vec3 normal(0);
        for (int slot = 0; slot < vertex.joints.length(); ++slot) {
            const Joint& posed = joint(vertex.joints[slot]);
            // Turns are from rest, so the offset from the joint at rest is enough and no inverse
            // bind matrix is needed.
            const Vec3 fromJoint = vertex.position - skeleton_.bone(vertex.joints[slot]).position;
            moved += (posed.position + posed.turn * fromJoint) * vertex.weights[slot];
            normal += posed.turn * vertex.normal * vertex.weights[slot];
        }
        vertex.position = moved;
        vertex.normal = NormalizeOr(normal, kUp);
    }
    return mesh;
}

// Sets the position alone. The bone must have a parent, whose position and turn are already set.
void Pose::Follow(int bone) {
    const Bone& rest = skeleton_.bone(bone);
    const Joint& parent = joint(rest.parent);
    joint(bone).position = parent.position + parent.turn * (rest.position - skeleton_.bone(rest.parent).position);
}

void Pose::PoseTrunk(const Controls& controls) {
    joint(skeleton_.index("Pelvis")) = {controls.at("hips"), Euler(controls.at("hipsTurn"))};
    const Quat hunch = Euler(controls.at("hunch"));
    const Quat chest = hunch * Euler(controls.at("chest"));
    const Quat head = Euler(controls.at("head"));
    // The turns are measured in the figure's space and do not add up along the spine, so bending
    // the waist does not tilt the head. Follow() reads the parent's turn, so the list has to run
    // from parent to child.
    const std::pair<const char*, Quat> turns[] = {{"Spine", Euler(controls.at("waist"))},
                                                  {"Spine1", hunch * Euler(controls.at("ribs"))},
                                                  {"Spine2", chest},
                                                  {"Neck", glm::slerp(chest, head, 0.5F)},
                                                  {"Head", head}};
    for (const auto& [name, turn] : turns) {
        Follow(skeleton_.index(name));
        joint(skeleton_.index(name)).turn = turn;
    }
}

void Pose::Shift(const Pin& pin) {
    // Hands and feet still stand at zero here, so `pin.bone` must belong to the trunk. It reaches
    // its place if it lies within the shifted bone, as that whole part moves by one offset.
    const Vec3 offset = pin.place - position(pin.bone);
    for (int bone = 0; bone < std::ssize(joints_); ++bone) {
        if (skeleton_.isWithin(bone, pin.shifted)) {
            joint(bone).position += offset;
        }
    }
}

void Pose::PoseArms(const Controls& controls) {
    const Vec3 neck = position(skeleton_.index("Neck"));
    const Vec3 right = neck + controls.at("right");
    const Quat aim = Euler(controls.at("rightTurn"));
    PoseArm(Side::Right, right, aim, controls.at("rightElbow"));

    const float hold = controls.at("hold").x;
    // `hold` at 0 leaves the left hand at its own place; at 1 it goes to `support`, measured from
    // the right hand's place in the axes of its aim; 0.5 lies halfway.
    PoseArm(Side::Left, glm::mix(neck + controls.at("left"), right + aim * controls.at("support"), hold),
            glm::slerp(Euler(controls.at("leftTurn")), aim * Euler(controls.at("supportTurn")), hold),
            controls.at("leftElbow"));
}

void Pose::PoseArm(Side side, Vec3 place, Quat aim, Vec3 elbow) {
    const int hand = skeleton_.index("Hand", side);
    // `place` is the origin of what is held, so grip() is solved backwards: first the hand's
    // rotation, then the wrist that brings the grip there.
    const Quat handRotation = aim * glm::inverse(kGripRotation);
    const Vec3 wrist = place - handRotation * GripPosition(side) * skeleton_.unit();
    shortfall_ = std::max(shortfall_, Reach(hand, wrist, elbow, -kForward));
    joint(hand).turn = handRotation * glm::inverse(skeleton_.bone(hand).rotation);
}

void Pose::PoseLeg(Side side, const Controls& controls) {
    const std::string name = side == Side::Right ? "right" : "left";
    const int foot = skeleton_.index("Foot", side);
    const int toe = skeleton_.index("Toe0", side);
    // The distance left over is not kept for legs; shortfall() speaks of hands alone.
    Reach(foot, controls.at(name + "Foot"), controls.at(name + "Knee"), kForward);
    Vec3 angles = controls.at(name + "FootTurn");
    joint(foot).turn = Euler(angles);
    Follow(toe);
    // Positive x angles are flattened near the ground: at 0.25, halfway between the limits, 30
    // becomes 15, and below 0.2 it becomes 0. With -30, min() picks the full angle at all heights.
    angles.x = std::min(angles.x, angles.x * glm::smoothstep(kToesPlanted, kToesFree, position(foot).y));
    joint(toe).turn = Euler(angles);
}

float Pose::Reach(int end, Vec3 target, Vec3 pole, Vec3 poleAtRest) {
    constexpr float kNearlyStraight = 0.9995F;
    const int lower = skeleton_.bone(end).parent;
    const int upper = skeleton_.bone(lower).parent;
    const Vec3 upperAtRest = skeleton_.bone(lower).position - skeleton_.bone(upper).position;
    const Vec3 lowerAtRest = skeleton_.bone(end).position - skeleton_.bone(lower).position;
    const float upperLength = glm::length(upperAtRest);
    const float lowerLength = glm::length(lowerAtRest);

    Follow(upper);
    const Vec3 start = position(upper);
    const Vec3 heading = NormalizeOr(target - start, -kUp);
    // Stops short of a straight or fully folded limb, where the triangle has no height and the
    // bend loses its direction.
    const float span = std::clamp(glm::distance(start, target), std::abs(upperLength - lowerLength) / kNearlyStraight,
                                  (upperLength + lowerLength) * kNearlyStraight);
    // The limb bends about this axis; kRight steps in where the pole lies along the heading.
    const Vec3 hinge = NormalizeOr(glm::cross(heading, pole), kRight);
    // Law of cosines: with bones of 3 and 4 and a span of 5, the middle joint lies 1.8 along the
    // heading and 2.4 out towards the pole.
    const float along = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    const float out = std::sqrt(std::max(0.0F, upperLength * upperLength - along * along));
    const Vec3 middle = start + heading * along + glm::cross(hinge, heading) * out;

    // Compares two frames built alike, one for the bone now and one at rest, so that the hinge
    // fixes the twist about the bone as well as its direction.
    const auto turn = [&](Vec3 direction, Vec3 atRest) {
        return LookRotation(direction, hinge) * glm::inverse(LookRotation(atRest, glm::cross(atRest, poleAtRest)));
    };
    joint(upper).turn = turn(middle - start, upperAtRest);
    joint(lower) = {middle, turn(start + heading * span - middle, lowerAtRest)};
    // Places the end but leaves its turn to the caller. The distance below is taken to the
    // unclamped target, so a target out of reach shows in the result.
    Follow(end);
    return glm::distance(position(end), target);
}

} // namespace corvane::art
