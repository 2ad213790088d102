/*
 * Builds the camera-space model of a weapon and bakes its clips into evenly spaced keys. Each gun
 * becomes a Rig, which adds its nodes on construction and keeps their indices. Rig::Sample asks a
 * WeaponClip for one moment and writes local placements into a Pose, keyed by node. PoseAtRest and
 * Bake both read such poses, and PoseAtRest has to run first, because Bake drops keys that equal
 * the rest stored in the nodes.
 */
#include "art/weapon/first_person.h"

#include "art/weapon/weapon_clip.h"
#include "art/weapon/weapon_components.h"

#include <algorithm>

namespace corvane::art {
namespace {

constexpr int kRoot = 0;
constexpr float kKeysPerSecond = 40;
// Short clips still get this many steps: 0.2 seconds would give 8 and gets 24, while 2 seconds
// gives 80.
constexpr int kFewestKeys = 24;

using Pose = std::map<int, Mat4>;

/// One gun with the hands that work it. The hands hang below the gun, so no cross-fade can part them from it.
class Rig {
public:
    Rig(Model& model, int parent, std::string prefix, const WeaponShape& shape, const Statement& handling, Job& job)
        : prefix_(std::move(prefix)),
          rest_(Compose(handling.vec3("at") * kCentimetre, Euler(handling.vec3("rot", Vec3(0))))),
          gun_(AddPlacedNode(model, prefix_ + "gun", parent, rest_)) {
        for (const Piece& piece : shape.pieces) {
            // The first piece carries the step from the shape into the fist, and the others hang
            // below it by their pivots.
            pieces_.push_back(pieces_.empty() ? AddPlacedNode(model, prefix_ + piece.name, gun_, shape.inFist())
                                              : AddPlacedNode(model, prefix_ + piece.name, pieces_[0], piece.pivot));
            model.node(pieces_.back()).surfaces = piece.geometry.surfaces;
        }
        AddEffectNodes(model, pieces_[0], shape, prefix_);
        for (const Statement* line : handling.all("arm")) {
            AddArm(model, *line, job);
        }
    }

    /// Adds the local placement of every moving node.
    void Sample(const WeaponClip& clip, float time, Pose& pose) const {
        const Mat4 offset = clip.gun(time);
        // The move is added and the turn applied on the left, so the gun turns about its own
        // origin. A plain product offset * rest_ would also swing the rest position: 10 degrees on
        // a gun 30 cm away would shift it by about 5 cm.
        const Mat4 gun = Compose(rest_[3] + offset[3], glm::quat_cast(offset) * glm::quat_cast(rest_));
        pose[gun_] = gun;
        for (std::size_t piece = 1; piece < pieces_.size(); ++piece) {
            pose[pieces_[piece]] = clip.piece(piece, time);
        }
        for (const Arm& arm : arms_) {
            pose[arm.hand] = clip.hand(arm.side, time);
            const Mat4 hand = gun * pose[arm.hand];
            // The sleeve is a child of the hand but aims at a point in the space of the gun's
            // parent. The inverse of the hand's rotation there cancels what the sleeve would
            // inherit.
            const Quat toElbow = LookRotation(arm.elbow - TransformPoint(hand, arm.wrist), kUp);
            pose[arm.sleeve] = Compose(arm.wrist, glm::inverse(glm::quat_cast(hand)) * toElbow);
        }
    }

private:
    struct Arm {
        std::string side;
        Vec3 elbow; ///< Off the screen, in the camera's space; the sleeve always points at it.
        Vec3 wrist;
        int hand;
        int sleeve;
    };

    void AddArm(Model& model, const Statement& line, Job& job) {
        line.Allow({"elbow"});
        const WeaponShape hand = ReadWeaponShape(job.Get("hand", line.word(1), line), Detail::Fine, job);
        const WeaponShape sleeve = ReadWeaponShape(job.Get("hand", "sleeve", line), Detail::Fine, job);
        const int handNode = model.AddNode(prefix_ + line.name() + " glove", gun_);
        const int sleeveNode = model.AddNode(prefix_ + line.name() + " sleeve", handNode);
        model.node(handNode).surfaces = hand.surfaces();
        model.node(sleeveNode).surfaces = sleeve.surfaces();
        const Vec3 wrist = hand.point("wrist").value_or(Mat4(1))[3];
        // The line's name is also the track that WeaponClip::hand looks up, so it has to match the
        // keyword of the key lines.
        arms_.push_back({line.name(), line.vec3("elbow") * kCentimetre, wrist, handNode, sleeveNode});
    }

    // gun_ is initialised from prefix_ and rest_, so these three must stay in this order.
    std::string prefix_;
    Mat4 rest_;
    int gun_;
    std::vector<int> pieces_;
    std::vector<Arm> arms_;
};

/// Drops the keys of a property that never leaves its rest.
template <typename Value>
void DropIfStill(std::vector<Value>& keys, Value rest) {
    constexpr float kUnnoticed = 1e-5F;
    // For rotations, q and -q are the same turn but lie 2 apart here, so Bake has to settle the
    // sign beforehand.
    if (std::ranges::all_of(keys, [&](Value key) { return glm::length(key - rest) < kUnnoticed; })) {
        keys.clear();
    }
}

Clip Bake(const std::string& name, const WeaponClip& clip, std::span<const Rig> rigs, const Model& model) {
    const int steps = std::max(kFewestKeys, static_cast<int>(clip.seconds() * kKeysPerSecond));
    std::map<int, Track> tracks;
    for (int step = 0; step <= steps; ++step) {
        Pose pose;
        for (const Rig& rig : rigs) {
            rig.Sample(clip, static_cast<float>(step) / static_cast<float>(steps), pose);
        }
        for (const auto& [node, placement] : pose) {
            Track& track = tracks[node];
            // The sign nearest to the previous key is chosen, starting from the node's rest, since
            // blending from q to -q would not hold still.
            const Quat before = track.rotations.empty() ? model.node(node).rotation : track.rotations.back();
            const Quat rotation = glm::quat_cast(placement);
            track.positions.emplace_back(placement[3]);
            track.rotations.push_back(glm::dot(before, rotation) < 0 ? -rotation : rotation);
        }
    }
    Clip baked{name, clip.seconds(), {}};
    for (auto& [node, track] : tracks) {
        track.node = node;
        DropIfStill(track.positions, model.node(node).position);
        DropIfStill(track.rotations, model.node(node).rotation);
        if (!track.positions.empty() || !track.rotations.empty()) {
            baked.tracks.push_back(std::move(track));
        }
    }
    return baked;
}

void PoseAtRest(Model& model, std::span<const Rig> rigs, const Statement& weapon, const WeaponShape& shape) {
    // A clip without key lines gives the rest at any time. WeaponClip keeps a reference to it, so
    // it has to outlive the loop.
    const Statement still{"clip", {"rest"}, {{"seconds", "1"}}, {}, weapon.place};
    Pose pose;
    for (const Rig& rig : rigs) {
        rig.Sample(WeaponClip(still, weapon, shape), 0, pose);
    }
    for (const auto& [node, placement] : pose) {
        model.node(node).position = placement[3];
        model.node(node).rotation = glm::quat_cast(placement);
    }
}

} // namespace

REGISTER_KIND(hand);
REGISTER_KIND(handling);

Model FirstPersonModel(const Statement& weapon, const Statement& handling, Job& job) {
    const WeaponShape shape = ReadWeaponShape(weapon, Detail::Fine, job);
    Model model;
    model.materials = WeaponMaterials();
    model.AddNode(weapon.name() + "_1");
    std::vector<Rig> rigs{Rig(model, kRoot, "", shape, handling, job)};
    if (IsDual(weapon)) {
        const int mirror = model.AddNode("mirror", kRoot);
        // The second rig is built from the same numbers and flipped by this parent, so x = 0.1
        // shows at -0.1.
        model.node(mirror).scale.x = -1;
        rigs.emplace_back(model, mirror, kLeftPrefix, shape, handling, job);
    }
    PoseAtRest(model, rigs, weapon, shape);

    for (const Statement* clip : handling.all("clip")) {
        std::span<const Rig> moved = rigs;
        if (clip->has("side")) {
            // With a single gun, first(1) and last(1) are the same rig.
            moved = clip->text("side") == "left" ? moved.last(1) : moved.first(1);
        }
        model.clips.push_back(Bake(clip->name(), WeaponClip(*clip, weapon, shape), moved, model));
    }
    return model;
}

} // namespace corvane::art
