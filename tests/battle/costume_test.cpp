/*
 * Dresses lobby models through EquipManager and compares the meshes they then show with expected
 * slot-to-mesh maps. The fixture loads the tables, Make builds a model for a force, and Dress puts
 * costume codes on it and reads the result back through OutfitOf. The tests reuse one model for
 * several costumes or weapons in a row, so they also prove that each change clears what the one
 * before it left. The last test needs no model: it works on the shared account that MyAccount
 * returns.
 */
#include "battle/costume/equip_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "foundation/records/user_info.h"
#include "foundation/tables/csv_manager.h"
#include "support/frames.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using Outfit = std::map<std::string, std::string>;

/// The mesh that each drawn slot shows, without the names' common start.
Outfit OutfitOf(const Equip3& model) {
    Outfit outfit;
    for (const SkinnedMeshRenderer* slot : model.SMRs) {
        // A slot that is disabled or has no mesh gets no key, so comparing whole maps also catches
        // a slot that should be bare. The cut drops the first five characters without looking at
        // them: "qv_c_delta_head" becomes "delta_head".
        if (slot->enabled() && slot->mesh())
            outfit[slot->object().name()] = slot->mesh()->name.substr(std::string_view{"qv_c_"}.size());
    }
    return outfit;
}

class Costumes : public testing::Test {
protected:
    Costumes() { CSVManager::ReadAllCsv(); }

    // Both results are dereferenced unchecked, so the force must be one that Create knows.
    static Equip3& Make(std::string_view force) { return *EquipManager::Create(force)->GetComponent<Equip3>(); }
    static Outfit Dress(Equip3& model, const std::vector<std::string>& codes) {
        EquipManager::SetCloth(model, codes);
        return OutfitOf(model);
    }
};

TEST_F(Costumes, ACostumeChangesItsOwnSlotsAndNoOthers) {
    const Outfit uniform{{"Head", "delta_head"},
                         {"Head2", "delta_hair"},
                         {"Chest", "deltaforce_upperbody"},
                         {"Arm_Short", "deltaforce_leftarm"},
                         {"Arm_ShortRight", "deltaforce_rightarm"},
                         {"Hand", "deltaforce_lefthand"},
                         {"HandRight", "deltaforce_righthand"},
                         {"Leg", "deltaforce_legs"},
                         {"Foot", "deltaforce_leftfoot"},
                         {"FootRight", "deltaforce_rightfoot"}};
    // An empty name is a slot that shows nothing.
    const std::pair<std::string, Outfit> cases[]{
        {"B2003", {{"Head_Upper", "deltaforce_beret"}}},
        {"B2006", {{"Head_Set", "deltaforce_bear"}, {"Head", ""}, {"Head2", ""}}},
        {"B2007", {{"Face", "deltaforce_gas_hood"}, {"Head", ""}, {"Head2", ""}}},
        {"B2011",
         {{"Chest", "deltaforce_desert_jacket_upperbody"},
          {"Arm_Short", "deltaforce_desert_jacket_leftarm"},
          {"Arm_ShortRight", "deltaforce_desert_jacket_rightarm"}}},
        {"B2016", {{"Hand", "deltaforce_desert_gloves_lefthand"}, {"HandRight", "deltaforce_desert_gloves_righthand"}}},
        {"B2020",
         {{"Leg", "deltaforce_ranger_legs"},
          {"Foot", "deltaforce_ranger_leftfoot"},
          {"FootRight", "deltaforce_ranger_rightfoot"}}},
        {"B2025",
         {{"Foot_Add", "deltaforce_shin_guards_leftfoot"}, {"Foot_AddRight", "deltaforce_shin_guards_rightfoot"}}},
        {"unknown", {}},
    };
    Equip3& model = Make("DELTA");
    // Each case is copied rather than referenced, because the next lines turn its few changes into
    // the full outfit.
    for (auto [code, expected] : cases) {
        // Inserting into a map keeps the keys it already has, so the costume's own entries win
        // over the uniform's. For B2006 the empty "Head" and "Head2" block the uniform's meshes
        // and are then erased, leaving ten slots less two plus "Head_Set", nine in all.
        expected.insert(uniform.begin(), uniform.end());
        std::erase_if(expected, [](const auto& slot) { return slot.second.empty(); });
        EXPECT_EQ(Dress(model, {"", code}), expected) << code;
    }
}

TEST_F(Costumes, EveryCostumeOfTheTableShowsOnEveryForce) {
    for (const CsvRow& force : CSVManager::Rows(CSVList::Force)) {
        if (force.isEmptyLine())
            continue;
        Equip3& model = Make(force.Text("FORCENAME"));
        const Outfit uniform = Dress(model, {});
        EXPECT_EQ(uniform.at("Head"), model._Name + "_head");
        const std::string cut = force.Int("GIRL") == 1 ? "sdu_" : "deltaforce_";
        for (const CsvRow& item : CSVManager::Rows(CSVList::Equipitems)) {
            Outfit changed = Dress(model, {item.Text("ITEMCODE")});
            // What remains are the slots whose mesh differs from the uniform's. A slot that the
            // costume merely hides is absent from both sides of this check, so a costume has to
            // show at least one mesh of its own to pass.
            std::erase_if(changed, [&](const auto& slot) { return std::ranges::count(uniform, slot) > 0; });
            EXPECT_EQ(changed.empty(), item.isEmptyLine()) << item.Text("NAME") << " on " << model._Name;
            EXPECT_THAT(changed, testing::Each(testing::Pair(testing::_, testing::StartsWith(cut))));
        }
    }
    // Force names are matched with their case: "DELTA" works in the other tests, while "delta"
    // yields nothing.
    EXPECT_FALSE(EquipManager::Create("delta"));
}

TEST_F(Costumes, AJacketWithoutSleevesLeavesTheArmsBare) {
    Equip3& model = Make("DELTA");
    // The mesh file is applied directly, without an item code. Its chest mesh has the same name as
    // the uniform's, so only the missing sleeves tell the two apart.
    EquipManager::Apply(model, EquipManager::GetInfos(model._Gender, "qv_c_deltaforce_vest_replace.FXA", 121, "delta"));
    const Outfit outfit = OutfitOf(model);
    EXPECT_FALSE(outfit.contains("Arm_Short") || outfit.contains("Arm_ShortRight"));
    EXPECT_EQ(outfit.at("Chest"), "deltaforce_upperbody");
}

TEST_F(Costumes, ALobbyModelHoldsOneWeaponAndTakesItsPose) {
    Equip3& model = Make("SDU");
    const Character& body = *model.GetComponent<Character>();
    const Animator& animator = *model.object().GetComponentInChildren<Animator>();
    const auto arm = [&](std::string_view code) {
        const bool isDone = EquipManager::SetWeapon(model, code);
        // Frames run before the hands are counted, so the tuple describes the settled model and
        // not the moment of the call.
        StepFrames();
        return std::tuple{isDone, animator.GetInteger("WeaponType"), body.RightHand->childCount(),
                          body.LeftHand->childCount()};
    };
    EXPECT_EQ(animator.controllerName(), "LobbyWoman");
    EXPECT_EQ(arm("A1133"), std::tuple(true, 18, 1, 1));
    EXPECT_EQ(arm("A1110"), std::tuple(true, 1, 1, 0));
    // An unknown code reports failure but still empties both hands and resets the pose; an empty
    // code does the same and counts as success.
    EXPECT_EQ(arm("unknown"), std::tuple(false, 0, 0, 0));
    EXPECT_EQ(arm(""), std::tuple(true, 0, 0, 0));
}

TEST_F(Costumes, TheLobbyShowsTheViewedLoadoutsFirstWeaponUnlessItIsWornOut) {
    LobbyUserData& account = MyAccount();
    EXPECT_EQ(EquipManager::GetLobbyWeapon(), "");
    // Loadout 0 holds a usable weapon, 1 a worn-out one, 2 the id 0 and 3 the id 9, which has no
    // item. View 4 lies past the last loadout.
    account.qv_ware = {{.iware = {7}}, {.iware = {8}}, {.iware = {0}}, {.iware = {9}}};
    account.qv_item[7] = {.iasn = 7, .itemcode = "A1110", .duration = 100};
    account.qv_item[8] = {.iasn = 8, .itemcode = "A1111", .duration = 0};
    for (const auto& [viewed, code] : {std::pair{0, "A1110"}, {1, ""}, {2, ""}, {3, ""}, {4, ""}}) {
        account.nowViewWeaponType = viewed;
        EXPECT_EQ(EquipManager::GetLobbyWeapon(), code) << viewed;
    }
    // The view is still 4 from the loop's last turn. With weaponType at 4 as well, the answer is
    // loadout 0's weapon instead of nothing.
    account.weaponType = 4;
    EXPECT_EQ(EquipManager::GetLobbyWeapon(), "A1110");
}

} // namespace
} // namespace corvane
