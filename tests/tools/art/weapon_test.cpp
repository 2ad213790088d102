/*
 * Checks the weapon table against the assets it names, and times the weapons' animations in
 * simulated frames. Most timing tests create a Held, which starts an action through animator
 * parameters and steps frames until a given state has played far enough. Times are therefore
 * simulated seconds and do not depend on the speed of the machine.
 */
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/object.h"
#include "engine/core/strings.h"
#include "engine/core/template.h"
#include "foundation/tables/csv_table.h"
#include "support/frames.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

// Values of the animator's AnimationType parameter. Held::Time sets one and then fires Trigger, so
// they must agree with the numbers in the animation controllers.
constexpr int kReload = 2;
constexpr int kFire = 3;
constexpr int kEquip = 4;
constexpr int kUnequip = 5;
constexpr int kFire2 = 6;

CsvTable Table(const std::string& name) {
    CsvTable table = CsvTable::Parse(Resources::ReadText("CSV/" + name, ".csv").value());
    std::erase_if(table.rows, [](const CsvRow& row) { return row.isEmptyLine(); });
    return table;
}

bool IsGun(const CsvRow& weapon) {
    return weapon.Int("SLOT") < 2;
}

bool IsThrown(const CsvRow& weapon) {
    return weapon.Int("SLOT") == 3;
}

/// A first-person weapon, driven as the battle drives it.
struct Held {
    explicit Held(const std::string& name)
        : object(*Instantiate("Weapon/" + name + "_1")), animator(*object.GetComponent<Animator>()) {}
    ~Held() { object.Destroy(); }

    /// Starts an action and gives the seconds until `state` reaches `time`, or 10 if it never does.
    float Time(int action, std::string_view state, float time, int layer = 0) {
        // The step limits the precision: results are multiples of 0.005 s, so tolerances on them
        // must be wider than one step.
        constexpr float kStep = 0.005f;
        animator.SetInteger("AnimationType", action);
        animator.SetTrigger("Trigger");
        float seconds = 0;
        for (bool reached = false; !reached && seconds < 10; seconds += kStep) {
            StepFrames(1, kStep);
            // During a blend the state being entered counts as current. The outgoing state is
            // checked as well, since a clip can reach the wanted time while it is already fading
            // out. A normalized time of 1 means one full play of the clip.
            const AnimatorState now =
                animator.inTransition(layer) ? animator.nextState(layer) : animator.currentState(layer);
            const AnimatorState left = animator.currentState(layer);
            reached = (now.name == state && now.normalizedTime >= time) ||
                      (left.name == state && left.normalizedTime >= time);
        }
        return seconds;
    }

    // Must stay declared before animator, whose initialiser already uses it.
    Object& object;
    Animator& animator;
};

TEST(Weapons, EveryRowHasWhatTheGameLoadsForIt) {
    const CsvTable weapons = Table("Weapon");
    const CsvTable recoil = Table("Recoil");
    // Guards against an empty or cut-off table, with which the loop below would pass without
    // checking much.
    ASSERT_GT(weapons.rows.size(), 25U);
    for (const CsvRow& weapon : weapons.rows) {
        const std::string name = weapon.Text("NAME");
        SCOPED_TRACE(name);
        for (const std::string& picture : {"Shop/Weapon/" + name, "Shop/Weapon/" + ToUpper(name), "Weapon/" + name,
                                           "Ingame/Ingame_" + weapon.Text("BASE")}) {
            EXPECT_TRUE(Resources::Find("Images/" + picture, ".png"));
        }
        for (const char* column : {"ATTACK_SOUND_NAME", "RELOAD_SOUND_NAME", "APEAR_SOUND_NAME"}) {
            EXPECT_TRUE(Resources::Find("Sound/" + weapon.Text(column), ".wav"));
        }
        EXPECT_LT(weapon.Int("RECOILID"), 75);
        EXPECT_TRUE(recoil.FindRow("ID", weapon.Text("RECOILID")));
        // Every weapon needs two models: the one with the plain name and the "_1" one that Held
        // uses in first person.
        for (const char* suffix : {"", "_1"}) {
            Object* model = Instantiate("Weapon/" + name + suffix);
            ASSERT_TRUE(model);
            // Works both ways: a gun needs both parts, and any other weapon must not have the
            // pair.
            EXPECT_EQ(model->FindDescendant("flame") && model->FindDescendant("cartridge"), IsGun(weapon));
        }
        if (IsThrown(weapon)) {
            EXPECT_TRUE(Instantiate("Pooling/" + name));
            EXPECT_TRUE(Resources::Find("Images/Inven/Weapon/" + ToUpper(name), ".png"));
        }
    }
}

TEST(Weapons, EveryWeaponIsDrawnFiredAndPutAwayInTime) {
    for (const CsvRow& weapon : Table("Weapon").rows) {
        SCOPED_TRACE(weapon.Text("NAME"));
        // One weapon goes through all its actions in turn, so each action starts from the state
        // the one before it left behind.
        Held held(weapon.Text("NAME"));
        EXPECT_LT(held.Time(kEquip, "Equip", 1), 0.7f);
        if (IsGun(weapon) && weapon.Int("GROUP") != 117) {
            const float ready = weapon.Text("NAME").starts_with("DUAL") ? 0.2f : 0.5f;
            // The firing rate is in shots per minute: 600 would give 60 / 600 = 0.1 s. The Fire
            // clip has to reach the given share of its length at that moment, within about two
            // steps.
            EXPECT_NEAR(held.Time(kFire, "Fire", ready), 60 / weapon.Float("firing_rate"), 0.011f);
        }
        if (IsGun(weapon)) {
            EXPECT_LT(held.Time(kReload, "Reload", 1), 4.1f);
        }
        EXPECT_LT(held.Time(kUnequip, "Unequip", 1), 0.25f);
    }
}

TEST(Weapons, ABoltActionIsKnownByItsMachineAndCyclesByItself) {
    Held rifle("AWP CRIMSON");
    // No reload is requested here: firing alone must lead on to Reload2 and be half through it
    // after about 0.8 s.
    EXPECT_NEAR(rifle.Time(kFire, "Reload2", 0.5f), 0.8f, 0.02f);
    EXPECT_EQ(rifle.animator.controllerName(), "AWP");
}

TEST(Weapons, TheLeftGunOfAPairFiresAloneOnItsOwnLayer) {
    Held pair("DUAL M92F");
    StepFrames();
    const Object& left = *pair.object.FindDescendant("left flame");
    const Object& right = *pair.object.FindDescendant("flame");
    EXPECT_NEAR(left.position().x, -right.position().x, 1e-4f);
    EXPECT_GT(left.forward().z, 0.9f);
    // Layer 1 is the left gun's own, and watching layer 0 would miss the shot. The height check
    // afterwards shows the recoil, with the left muzzle raised above the right one.
    EXPECT_LT(pair.Time(kFire2, "Fire2", 0.025f, 1), 0.05f);
    EXPECT_GT(left.position().y, right.position().y + 0.01f);
}

TEST(Weapons, AGrenadeStaysWoundUpUntilItIsThrown) {
    Held grenade("M67_Grenade");
    // Time 5 means five clip lengths spent in Fire, so the state must hold by itself; leaving it
    // early would make Time run to its limit of 10.
    EXPECT_LT(grenade.Time(kFire, "Fire", 5), 5);
    // A wanted time of 0 is met as soon as Idle is entered, so this measures how long the throw
    // takes to get back there.
    EXPECT_NEAR(grenade.Time(kFire2, "Idle", 0), 0.6f, 0.02f);
}

TEST(Weapons, AMuzzleInAFiguresHandPointsAhead) {
    Object& figure = *Instantiate("Character/Man");
    Animator& animator = *figure.GetComponentInChildren<Animator>();
    animator.SetController("Animation/Soldier");
    animator.SetInteger("WeaponType", 1);
    // Hung on the hand bone, the weapon takes its direction from the figure's pose, so the
    // controller and weapon type are set first and frames are run before the muzzle is read.
    const Object& muzzle = *Instantiate("Weapon/M4A1", figure.FindDescendant("Bip01 R Hand"))->FindDescendant("flame");
    StepFrames(30);
    EXPECT_GT(muzzle.forward().z, 0.95f);
    EXPECT_THAT(muzzle.position().z, testing::AllOf(testing::Gt(0.6f), testing::Lt(1.2f)));
}

} // namespace
} // namespace corvane
