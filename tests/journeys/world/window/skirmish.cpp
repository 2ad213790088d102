/*
 * Builds the scenery of one scene, a camera with a rifle and a number of soldiers, then moves them
 * by fixed frames. The map comes first, because the sun is looked up in it by name. A step drives
 * the soldiers, turns the camera and then steps the world once. Places, headings and shots follow
 * from a soldier's index, his position and the frame count, with no random numbers.
 */
#include "journeys/world/window/skirmish.h"

#include "engine/animation/animator.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "view/wardrobe.h"

namespace corvane {
namespace {

const Vec3 kEye{0, 1.65f, -12};
constexpr float kLookSweepDegrees = 30;

/// The soldiers circle the square's fountain in three rings.
constexpr int kRings = 3;
constexpr float kInnerRadius = 4.5f;
constexpr float kRingSpacing = 1.2f;
// Soldiers 0, 1, 2 and 3 start at 0, 137.5, 275 and 52.5 degrees, so 0 and 3, who share a ring, do
// not start in one place.
constexpr float kStartSpacingDegrees = 137.5f;
constexpr float kRunSpeed = 4.5f;
// A crouching soldier moves at 4.5 * 0.4 = 1.8 units a second.
constexpr float kCreepShare = 0.4f;
constexpr float kFallSpeed = 2;
constexpr int kEveryCrouching = 4;

// At 60 frames a second a soldier fires every 0.4 seconds.
constexpr int kFramesBetweenShots = 24;
constexpr float kShotRange = 100;
constexpr float kRifleWeaponType = 1;
constexpr int kFireAnimationType = 3;

// Only the skeleton, hit boxes and animator: the game's own characters want a room and a server.
constexpr std::string_view kFigure =
    R"({"template": "Character/Figure", "layer": "CharacterController", "patch": {"Model": {"template": "Character/Rig/Man"}}})";

// The object stays inactive until it is complete. The description gets the same flag, since its
// own value could otherwise switch the object on halfway. What is built ends up active, whatever
// the description said.
Object& Build(std::string name, Data description) {
    Object& object = Object::Create(std::move(name));
    object.SetActive(false);
    description.Set("active", false);
    BuildFromDescription(object, std::make_shared<const Data>(std::move(description)));
    object.SetActive(true);
    return object;
}

/// The scene's scenery, sun and sky, without its controllers.
void BuildMap() {
    // A scene that cannot be read counts as empty, and nothing is built from it.
    const Data scene = Resources::ReadData("Scenes/ffa_Desert", ".object.json").value_or(Data{});
    for (const Data& child : scene["children"].items()) {
        const std::string name = child["name"].AsString();
        if (name == "Map" || name == "Sun" || name == "Environment")
            Build(name, child);
    }
}

// Indices 0, 1 and 2 give 4.5, 5.7 and 6.9, and index 3 is back at 4.5.
float RingRadius(int index) {
    return kInnerRadius + kRingSpacing * static_cast<float>(index % kRings);
}

} // namespace

Skirmish::Skirmish(int soldierCount) {
    BuildMap();
    sun_ = Ref<Object> {
        World::Find("Sun")
        } -> GetComponent<Light>();
    camera_ = Object::Create("Camera").AddComponent<Camera>();
    camera_->object().SetPosition(kEye);
    if (Object* rifle = Instantiate("Weapon/M4A1_1", &camera_->object())) {
        rifle->SetLayerInTree(Layers::Number("FirstPerson"));
    }
    while (std::ssize(soldiers_) < soldierCount)
        AddSoldier();
}

Object& Skirmish::soldier(int index) const {
    return soldiers_.at(index).body->object();
}

void Skirmish::AddSoldier() {
    const int index = static_cast<int>(soldiers_.size());
    Object& figure = Build("Soldier", Data::Parse(kFigure).value());
    // Soldier 0 starts at -z, the camera's side of the fountain. The 0.2 of height is lost again
    // through the steady fall in `Drive`.
    figure.SetPosition(
        AngleAxis(kStartSpacingDegrees * static_cast<float>(index), kUp) * -kForward * RingRadius(index) + kUp * 0.2f);
    view::Wear(figure, "Character/Man_uniform", "deltaforce");
    view::Wear(figure, "Character/Man_DELTA");
    Instantiate("Weapon/M4A1", figure.FindDescendant("Bip01 R Hand"));
    soldiers_.push_back({figure.GetComponent<CharacterController>(), figure.GetComponentInChildren<Animator>()});
    soldiers_.back().animator->SetFloat("WeaponType", kRifleWeaponType);
    soldiers_.back().animator->SetFloat("MultiMove", 1);
}

void Skirmish::Step() {
    ++frame_;
    for (int index = 0; index < std::ssize(soldiers_); ++index)
        Drive(soldiers_[index], index);
    // The view swings 30 degrees to either side, once in about 377 frames.
    camera_->object().SetEulerAngles({0, kLookSweepDegrees * std::sin(static_cast<float>(frame_) * kFrame), 0});
    World::Step(kFrame);
}

void Skirmish::Drive(const Soldier& soldier, int index) const {
    Object& figure = soldier.body->object();
    const bool crouches = index % kEveryCrouching == kEveryCrouching - 1;
    const float pace = crouches ? kCreepShare : 1;
    const Vec3 outward = figure.position() * Vec3{1, 0, 1};
    const Vec3 toRing = Normalized(outward) * (RingRadius(index) - glm::length(outward));
    // The tangent has length 1 and the correction is as long as the distance to the ring. On the
    // ring he runs straight along it; one unit off, he heads back at 45 degrees.
    const Vec3 heading = Normalized(glm::cross(kUp, Normalized(outward)) + toRing);
    figure.SetRotation(LookRotation(heading));
    // A runner covers 4.5 / 60 = 0.075 units a frame. The constant downward part keeps him on the
    // floor without a fall speed that has to be remembered.
    soldier.body->Move((heading * (kRunSpeed * pace) - kUp * kFallSpeed) * kFrame);
    soldier.animator->SetFloat("MoveSpeed", pace);
    soldier.animator->SetFloat("Height", crouches ? 0 : 1);

    // The index shifts the rhythm: soldier 0 first fires in frame 24, soldier 1 in frame 23, so
    // neighbours do not shoot at once.
    if ((frame_ + index) % kFramesBetweenShots != 0)
        return;
    soldier.animator->SetInteger("AnimationType", kFireAnimationType);
    soldier.animator->SetTrigger("Trigger");
    // The hit is not used: the shot is cast for its query alone. It starts one unit ahead of the
    // soldier, at eye height.
    Physics::Raycast({figure.position() + kUp * kEye.y + heading, heading}, kShotRange);
}

} // namespace corvane
