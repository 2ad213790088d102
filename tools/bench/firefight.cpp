/*
 * Plays a scripted battle in which puppets circle, shoot and throw grenades around the client. The
 * constructor takes everyone through the room and the loading into the battle; after that a caller
 * runs PlayOthers and then PlayClient for each frame. PlayOthers comes first because it advances
 * the frame number, from which both the puppets' places and the client's look are worked out.
 */
#include "bench/firefight.h"

#include "engine/core/world.h"
#include "engine/input/input_feed.h"
#include "engine/physics/physics.h"
#include "engine/ui/window.h"

namespace corvane::bench {
namespace {

// Outside the widest ring, whose radius is 4.5 + 2 * 1.2 = 6.9.
const Vec3 kPlayersPlace{0, 0, -12};
constexpr float kLookPixelsPerFrame = 2;

/// The puppets circle the square's fountain in three rings.
constexpr int kRings = 3;
constexpr float kInnerRadius = 4.5f;
constexpr float kRingSpacing = 1.2f;
constexpr float kStartSpacingDegrees = 137.5f;
constexpr float kDegreesPerSecond = 45;
constexpr float kQuarterTurn = 90;
constexpr float kMuzzleHeight = 1.5f;
constexpr float kShotRange = 100;

constexpr int kFramesBetweenMoves = 6;
constexpr int kFramesBetweenShots = 24;
constexpr int kFramesBetweenGrenades = 200;
constexpr int kFuseFrames = 180;
/// How long the client holds the trigger, once.
constexpr int kTriggerFrames = 6;

float BearingOf(int index, float seconds) {
    return kStartSpacingDegrees * static_cast<float>(index) + kDegreesPerSecond * seconds;
}

} // namespace

Firefight::Firefight(int puppets) {
    // As in the game, every frame of the way in is drawn, the loading screens too.
    afterFrame = [] { Window::Draw(); };
    OpenRoom({.mode = EGameModeType::MODETYPE_TEAMSLAYER});
    // At least one puppet, even if none is asked for, since Bombard divides by their number.
    for (int index = 0; index < std::clamp(puppets, 1, kMaxRoomMembers - 1); ++index) {
        Puppet& puppet = puppets_.emplace_back(standIn, "Soldier" + std::to_string(index + 1));
        EnterRoom(puppet, serverRoom().id);
        GetReady(puppet);
    }
    LoadBattle();
    std::ranges::for_each(puppets_, FinishLoading);
    AwaitStart();
    // From here on the caller draws, so that frames can also be timed without drawing.
    afterFrame = nullptr;
    me().SetPosition(kPlayersPlace, Vec3{0});
}

void Firefight::PlayOthers() {
    ++frame_;
    // Pressed on the first of these frames and released on the second, by the last argument.
    if (frame_ == kFirstClientShot || frame_ == kFirstClientShot + kTriggerFrames)
        Window::SendKey(Key::MouseLeft, frame_ == kFirstClientShot);
    // The first puppet is an enemy of the second.
    if (frame_ == kFirstDeath && puppets_.size() > 1)
        Kill(puppets_[1], puppets_[0].id());
    // A benchmark that timed nothing of this would mislead.
    if (frame_ == kFirstGrenade && standIn.udp.Count(IngameProtocol::Fire) == 0)
        GiveUp("the player did not fire");
    if (frame_ == kFirstGrenade && puppets_.size() > 1 && CharacterOf(puppets_[0]).PlayData.DeadCount == 0)
        GiveUp("the first puppet did not die");
    for (int index = 0; index < static_cast<int>(puppets_.size()); ++index) {
        // Adding the index spreads the messages over the frames: of 15 puppets, two or three move
        // in each frame rather than all in every sixth.
        if ((frame_ + index) % kFramesBetweenMoves == 0)
            Move(index);
        if ((frame_ + index) % kFramesBetweenShots == 0)
            Fire(index);
        puppets_[index].battle.Clear();
    }
    Bombard();
    standIn.Settle();
}

void Firefight::PlayClient() {
    // The cosine sways the view to and fro, so that it doesn't drift off to one side.
    InputFeed::AddMouseMovement({kLookPixelsPerFrame * std::cos(static_cast<float>(frame_) * frameLength), 0});
    Application::ProcessEvents();
    World::Step(frameLength);
}

Vec3 Firefight::PlaceOf(int index) const {
    const float radius = kInnerRadius + kRingSpacing * static_cast<float>(index % kRings);
    return AngleAxis(BearingOf(index, static_cast<float>(frame_) * frameLength), kUp) * kForward * radius;
}

void Firefight::Move(int index) {
    Puppet& puppet = puppets_[index];
    // A quarter turn from the bearing is the way along the circle, so the puppet faces where it
    // walks.
    const float yaw = BearingOf(index, static_cast<float>(frame_) * frameLength) + kQuarterTurn;
    puppet.SendToBattle(IngameProtocol::Move,
                        MoveMessage{.id = puppet.id(), .position = PlaceOf(index), .yaw = yaw, .directionZ = 1});
}

void Firefight::Fire(int index) {
    Puppet& puppet = puppets_[index];
    const Vec3 outward = Normalized(PlaceOf(index));
    const Ray aim{PlaceOf(index) + kUp * kMuzzleHeight + outward, outward};
    ShotRay ray{.fireDir = outward};
    // A shot that hits nothing is still sent, with its direction alone filled in.
    if (const auto hit = Physics::Raycast(aim, kShotRange)) {
        ray.point = hit->point;
        ray.normal = hit->normal;
        ray.layer = hit->collider->object().layer();
    }
    puppet.SendToBattle(IngameProtocol::Fire, ShotMessage{puppet.id(), "M4A1", {ray}});
}

void Firefight::Bombard() {
    // The fuse must stay shorter than the time between grenades, or the blast would come from
    // another puppet: frames 200 and 380 both give index 1.
    const int index = frame_ / kFramesBetweenGrenades % static_cast<int>(puppets_.size());
    Puppet& thrower = puppets_[index];
    const Vec3 place = PlaceOf(index);
    if (frame_ % kFramesBetweenGrenades == 0) {
        thrower.SendToBattle(IngameProtocol::ThrowGrenade,
                             ThrowMessage{thrower.id(), GrenadeKind::Bomb, place + kUp * kMuzzleHeight,
                                          Normalized(place) + kUp, "M67_Grenade"});
    } else if (frame_ % kFramesBetweenGrenades == kFuseFrames) {
        thrower.SendToBattle(IngameProtocol::Bomb,
                             BlastMessage{thrower.id(), GrenadeKind::Bomb, {}, "", "Bomb3", place});
    }
}

} // namespace corvane::bench
