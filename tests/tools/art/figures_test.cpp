/*
 * Measures the made figure inside the running engine and checks the costume tables against the
 * resources. The figure tests set animator parameters, step the world through Run and compare bone
 * positions and directions with fixed numbers. The catalogue tests gather the mesh names from the
 * model files and look up in them the names derived from the table rows.
 */
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "foundation/tables/csv_table.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane {
namespace {

constexpr float kFrame = 1 / 30.0f;
constexpr int kRifle = 1;
constexpr int kGrenade = 4;
constexpr int kLastWeaponType = 18;
// The animator layer on which the action states are looked up.
constexpr int kUpperBody = 1;

/// The figure that the tool makes, as the engine plays it.
class ArtFigure : public testing::Test {
protected:
    // Outside a battle a figure starts with the lobby's machine.
    ArtFigure() { animator.SetController("Animation/Soldier"); }

    // The callback sees the world after each step. Run(kFrame) makes exactly one step, and a time
    // between two frames is rounded up.
    void Run(
        float seconds, const std::function<void()>& eachFrame = [] {}) {
        for (float time = 0; time < seconds; time += kFrame) {
            World::Step(kFrame);
            eachFrame();
        }
    }

    // The two numbers choose the action and the trigger sets it off, so all three are set before
    // the next step.
    void Act(int animationType, int weaponType) {
        animator.SetInteger("AnimationType", animationType);
        animator.SetInteger("WeaponType", weaponType);
        animator.SetTrigger("Trigger");
    }

    Object& Bone(const std::string& name) const { return *figure.FindDescendant("Bip01 " + name); }
    // The aim is read from the right hand, whose negative right axis runs along the barrel; a
    // level aim straight ahead is +z.
    Vec3 Barrel() const { return -Bone("R Hand").right(); }

    // `animator` is initialised from `figure`, so `figure` must stay declared first. Both are
    // ready before the constructor's body sets the controller.
    Object& figure = *Instantiate("Character/Man");
    Animator& animator = *figure.child(0)->GetComponent<Animator>();
};

TEST_F(ArtFigure, KeepsItsHeadAndAimSteadyInEveryGait) {
    struct Gait {
        float height;
        float speed;
        float eyeLevel;
    };
    Act(1, kRifle);
    // Height 1 stands and 0 crouches, as the eye levels show. A negative speed walks backwards.
    for (const Gait gait : {Gait{1, 0, 1.61f},
                            {1, 1, 1.61f},
                            {1, 0.5f, 1.61f},
                            {1, -1, 1.61f},
                            {0, 0, 1.05f},
                            {0, 0.5f, 1.05f},
                            {0, -0.5f, 1.05f}}) {
        SCOPED_TRACE(testing::Message() << gait.height << ' ' << gait.speed);
        animator.SetFloat("Height", gait.height);
        animator.SetFloat("MoveSpeed", gait.speed);
        // The sign is dropped, so speeds of 1 and -1 both give 1.75.
        animator.SetFloat("MultiMove", std::abs(gait.speed) * 1.75f);
        // The pose gets time to settle before the head's place is taken as the reference for the
        // next second.
        Run(0.3f);
        const Vec3 head = Bone("Head").position();
        EXPECT_NEAR(head.y, gait.eyeLevel, 0.02f);
        float stride = 0;
        Run(1, [&] {
            EXPECT_LT(glm::distance(Bone("Head").position(), head), 0.005f);
            EXPECT_GT(Barrel().z, 0.999f);
            // Both points are given in their hand's own space and compared in the world's: the
            // left hand must support the weapon 0.26 ahead of the grip and 0.045 above it,
            // wherever the gait has carried the arms.
            const Vec3 grip = Bone("R Hand").TransformPoint({-0.4f, 0, 0.1f});
            const Vec3 support = Bone("L Hand").TransformPoint({-0.4f, 0, -0.1f});
            EXPECT_LT(glm::distance(support - grip, Vec3(0, 0.045f, 0.26f)), 0.01f);
            EXPECT_GT(Bone("R Toe0").position().y, -0.01f);
            // This keeps the farthest that the right foot gets ahead of the left within the
            // second.
            stride = std::max(stride, Bone("R Foot").position().z - Bone("L Foot").position().z);
        });
        // One check serves both ways: a moving figure must stride farther than 0.5, and a still
        // one must not.
        EXPECT_EQ(stride > 0.5f, gait.speed != 0);
    }
}

TEST_F(ArtFigure, BendsForwardsWhenASpineBonesZAngleIsLowered) {
    Act(1, kRifle);
    Run(0.3f);
    // Two bones bent by 15 degrees each tilt the barrel by 30, and sin 30 = 0.5 and cos 30 = 0.866
    // give the expected direction.
    for (const char* name : {"Spine", "Spine1"})
        Bone(name).SetLocalEulerAngles(Bone(name).localEulerAngles() - Vec3(0, 0, 15));
    EXPECT_LT(glm::distance(Barrel(), Vec3(0, -0.5f, 0.866f)), 0.06f);
    // The next step poses the bones afresh, so a bend doesn't add up and has to be applied again
    // after every frame.
    Run(kFrame);
    EXPECT_GT(Barrel().z, 0.999f);
}

TEST_F(ArtFigure, PlaysEveryActionWithEveryWeaponWithoutMovingTheCamera) {
    const std::pair<int, std::string_view> actions[] = {
        {5, "Unequip"}, {4, "Equip"}, {2, "Reload"}, {3, "Fire"}, {6, "Fire2"}};
    // Weapon types run from 0 to 18 inclusive. The actions follow one another on the same figure,
    // so each must also start from whatever state the last one ended in, including those that
    // hold.
    for (int weapon = 0; weapon <= kLastWeaponType; ++weapon) {
        for (const auto& [type, state] : actions) {
            SCOPED_TRACE(testing::Message() << weapon << ' ' << state);
            Act(type, weapon);
            // A single frame must be enough to enter the action's state.
            Run(kFrame);
            EXPECT_TRUE(animator.IsInState(state, kUpperBody));
            float farthest = 0;
            // The time is long enough for an action to finish, so the state checked afterwards is
            // the one it leaves behind.
            Run(2.5f, [&] {
                farthest = std::max(farthest, glm::distance(Bone("Head").position(), {0, 1.61f, 0.015f}));
            });
            EXPECT_LT(farthest, 0.015f);
            // Unequip and the grenade's Fire stay in their last state; the others must have
            // returned to Idle.
            const bool holds = state == "Unequip" || (state == "Fire" && weapon == kGrenade);
            EXPECT_EQ(animator.currentState(kUpperBody).name, holds ? state : "Idle");
        }
    }
}

TEST_F(ArtFigure, WearsItsClothesOnItsBones) {
    // Crouching comes first so that the test can tell whether the hair follows the bones: the head
    // drops from about 1.61 to 1.05, far more than the 0.06 allowed below.
    animator.SetFloat("Height", 0);
    Run(0.3f);
    SkinnedMeshRenderer& slot = *figure.Find("Head")->GetComponent<SkinnedMeshRenderer>();
    slot.SetMesh(Model::Load("Character/Man_DELTA")->FindMesh("qv_c_delta_hair"));
    slot.BindBones(*figure.child(0));
    EXPECT_LT(glm::distance(slot.bounds().center(), Bone("Head").position() + Vec3(0, 0.13f, 0)), 0.06f);
}

TEST_F(ArtFigure, IsHitInTheHeadWhereItCrouches) {
    figure.SetEulerAngles({0, 90, 0});
    animator.SetFloat("Height", 0);
    Run(0.3f);
    const auto shoot = [](float height) {
        // The ray starts at x = 5 and runs 10 towards -x, so it crosses the figure at the origin.
        // At 1.2 it meets the crouched head; at 1.4 it must pass over it, which it wouldn't if the
        // collider had stayed at standing height.
        const auto hit = Physics::Raycast({{5, height, 0}, -kRight}, 10, Layers::Mask({"Default"}));
        return hit ? hit->collider->object().name() : "nothing";
    };
    EXPECT_EQ(shoot(1.2f), "Bip01 Head");
    EXPECT_EQ(shoot(1.4f), "nothing");
}

TEST_F(ArtFigure, FallsAsARagdollWithoutBendingAJointTheWrongWay) {
    Object& floor = Object::Create("Floor");
    floor.SetLayer(Layers::Number("Ground"));
    // The box is 1 high and centred at -0.5, so its top lies at 0.
    floor.SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    Act(1, kRifle);
    Run(0.3f);
    // An animator left running would go on posing the bones that the bodies are now to move.
    animator.SetEnabled(false);
    const std::vector<RigidBody*> bodies = figure.GetComponentsInChildren<RigidBody>();
    EXPECT_EQ(bodies.size(), 11u);
    for (RigidBody* body : bodies) {
        // A kinematic body ignores gravity and a trigger stops nothing, so both are switched off
        // for the fall.
        body->SetKinematic(false);
        body->object().GetComponent<Collider>()->SetTrigger(false);
    }
    Run(4);
    // After four seconds the figure should lie still, so another second may hardly move the head.
    // Its height must be between 0 and 0.4, on the floor and not beneath it.
    const Vec3 head = Bone("Head").position();
    Run(1);
    EXPECT_LT(glm::distance(Bone("Head").position(), head), 0.02f);
    EXPECT_NEAR(head.y, 0.2f, 0.2f);
    // A limb's y points backwards at rest.
    EXPECT_GT(Bone("L Thigh").InverseTransformPoint(Bone("L Foot").position()).y, -0.2f);
    // The elbow bends the other way from the knee, so here the bound is on the backward side.
    EXPECT_LT(Bone("R UpperArm").InverseTransformPoint(Bone("R Hand").position()).y, 0.2f);
}

std::set<std::string> CostumeMeshes() {
    std::set<std::string> names;
    for (const std::string& path : Resources::List("Character", ".glb")) {
        for (const ModelNode& node : Model::Load(path)->nodes) {
            // The filter takes files such as Man_DELTA. A mesh name that occurs twice fails the
            // test, because pieces are looked up by name alone.
            if (node.mesh && path.find("an_") != std::string::npos) {
                EXPECT_TRUE(names.insert(node.mesh->name).second) << node.mesh->name;
            }
        }
    }
    return names;
}

// A missing table throws at value(). An empty one fails here, as the loops over its rows would
// otherwise pass without checking anything.
std::vector<CsvRow> Rows(const std::string& table) {
    std::vector<CsvRow> rows = CsvTable::Parse(Resources::ReadText("CSV/" + table, ".csv").value()).rows;
    std::erase_if(rows, [](const CsvRow& row) { return row.isEmptyLine(); });
    EXPECT_FALSE(rows.empty());
    return rows;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    // If the word is absent, the result is a text that matches no mesh, so the caller's check
    // fails and its message names the missing word.
    return at == std::string::npos ? "(no " + std::string(from) + " in) " + text : text.replace(at, from.size(), to);
}

/// The meshes that the costume assembly looks for.
std::vector<std::string> PiecesOf(const std::string& object, int slot) {
    // Each name replaces the word within the object's name: "x_hand" in slot 16 gives "x_lefthand"
    // and "x_righthand". Other slots use the object's name as it is.
    const auto pieces = [&](std::string_view word, std::vector<std::string> names) {
        for (std::string& name : names)
            name = Replaced(object, word, name);
        return names;
    };
    switch (slot) {
    case 16: return pieces("hand", {"lefthand", "righthand"});
    case 26:
    case 27: return pieces("foot", {"leftfoot", "rightfoot"});
    case 121: return pieces("replace", {"upperbody", "leftarm", "rightarm"});
    case 254:
    case 255: return pieces("replace", {"legs", "leftfoot", "rightfoot"});
    default: return {object};
    }
}

TEST(ArtCatalogue, EveryCostumeHasItsMeshesForBothGendersAndAPicture) {
    const std::set<std::string> meshes = CostumeMeshes();
    for (const CsvRow& row : Rows("Equipitems")) {
        for (const std::string& piece : PiecesOf(row.Text("OBJECT"), row.Int("CHR_ITEM"))) {
            EXPECT_TRUE(meshes.contains(piece)) << piece;
            // The second gender's mesh has the same name with "sdu" for "deltaforce", so a piece
            // without that word fails too.
            EXPECT_TRUE(meshes.contains(Replaced(piece, "deltaforce", "sdu"))) << piece;
        }
        Resources::Find("Images/Shop/Equipment/" + row.Text("NAME"), ".png");
    }
}

TEST(ArtCatalogue, EveryCharactersHeadAndHairAreFoundByItsNameAlone) {
    const std::set<std::string> meshes = CostumeMeshes();
    for (const CsvRow& row : Rows("Force")) {
        std::string force = row.Text("FORCENAME");
        for (const char* folder : {"Images/Shop/Character/", "Images/Character/", "Images/Shop_Character/"})
            Resources::Find(folder + force, ".png");
        // The pictures are looked up with the table's spelling, the meshes in lower case. The
        // unsigned char matters because tolower is undefined for negative values.
        std::ranges::transform(force, force.begin(), [](unsigned char letter) { return std::tolower(letter); });
        for (const char* word : {"_head", "hair"}) {
            const auto matches = [&](const std::string& name) {
                return name.find(force) != std::string::npos && name.find(word) != std::string::npos;
            };
            // Exactly one mesh may match: none means that the part is missing, and two would make
            // the name ambiguous.
            EXPECT_EQ(std::ranges::count_if(meshes, matches), 1) << force << ' ' << word;
        }
    }
}

} // namespace
} // namespace corvane
