/*
 * Moves the player away from the burning drum and then close to it, and checks that its particle
 * system is switched off and on again.
 */
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "support/battle_journey.h"

namespace corvane {
namespace {

using Scenery = BattleJourney;

TEST_F(Scenery, TheDrumsFlamesAreDrawnOnlyWhileThePlayerIsNear) {
    StartTraining(1);
    const ParticleSystem& flames = *World::Find("DrumFlames")->GetComponent<ParticleSystem>();
    me().SetPosition({0, 0, -12}, Vec3{0});
    // Time must pass after the move before the flames follow.
    Run(1.5f);
    EXPECT_FALSE(flames.enabled());

    me().SetPosition({-13.4f, 0, 25}, Vec3{0, 180, 0});
    Run(2);
    EXPECT_TRUE(flames.enabled());
    Shot("drum-fire");
}

} // namespace
} // namespace corvane
