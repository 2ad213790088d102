/*
 * Loads the effects and sounds that the battle asks for by name. The names are listed here and not
 * read from the battle code, so a new one has to be added by hand. The first test also steps the
 * world to see that particles appear.
 */
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

// An unknown component, texture or material is a warning, which fails the test.
TEST(EffectContent, EveryOneThatTheBattleNamesLoadsAndThoseWithParticlesEmitAtOnce) {
    // These need only load; nothing is asked about particles.
    for (const char* name : {"Sound2D", "Sound3D", "SoundC4", "Flashbang", "ButtonSound", "DecalGun0", "DecalMetalGun0",
                             "DecalMelee", "DecalMetalMelee", "Cartridge", "CartridgeBig"})
        EXPECT_TRUE(Instantiate(fmt::format("Effect/{}", name))) << name;

    for (const char* name :
         {"MuzzleFlash_1st", "MuzzleFlash_1st_01", "MuzzleFlash_3rd", "AttackCharacter", "spps_body_impact",
          "spps_land_impact", "spps_metal_Impact", "spps_wood_Impact", "spps_water_Impact", "spps_Glass_Impact",
          "spps_stone_Impact", "Bomb3", "Bomb3Low", "Smoke", "FlashBurst", "GasCloud"}) {
        Object* effect = Instantiate(fmt::format("Effect/{}", name));
        // Ends the test if the effect is missing, because it is dereferenced just below.
        ASSERT_TRUE(effect) << name;
        // One step of a hundredth of a second is all the time an effect gets, so a particle system
        // that starts with a longer delay fails.
        World::Step(0.01f);
        const std::vector<ParticleSystem*> systems = effect->GetComponentsInChildren<ParticleSystem>();
        // Without this, an effect that has no particle system would pass, as the loop below would
        // have nothing to check.
        EXPECT_THAT(systems, testing::Not(testing::IsEmpty())) << name;
        for (const ParticleSystem* system : systems)
            EXPECT_GT(system->particleCount(), 0) << name << ": " << system->object().name();
    }
}

TEST(EffectContent, EverySoundThatTheBattleNamesExists) {
    // Each is a file name without folder and ending, blanks included: "boom" is looked up as
    // Sound/boom with .wav.
    for (const char* name : {"ZZQV_S_C_W 1",
                             "QV_S_N_J",
                             "QV_S_M_W",
                             "hit2",
                             "hit3",
                             "hit4",
                             "vx1_hitbody_man",
                             "vx1_hitbody_girl",
                             "fireinthehole_man",
                             "fireinthehole_woman",
                             "destroy_red_brief",
                             "destroy_blue_brief",
                             "escape_red_brief",
                             "escape_blue_brief",
                             "takeback_red_brief",
                             "takeback_blue_brief",
                             "doublekill",
                             "multikill",
                             "corvane",
                             "headshotkill",
                             "bombplant",
                             "bombdefuse",
                             "bomb_planted",
                             "bomb_defused",
                             "bombtimer1",
                             "bombtimer2",
                             "bombtimer3",
                             "boom"})
        EXPECT_TRUE(Resources::Find(fmt::format("Sound/{}", name), ".wav")) << name;
}

} // namespace
} // namespace corvane
