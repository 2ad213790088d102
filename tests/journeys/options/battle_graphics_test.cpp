/*
 * Runs a training battle twice, once with the graphics options stored high and once with them
 * stored at zero, and checks that the quality settings, the sun's shadows and the camera's bloom
 * follow them.
 */
#include "engine/core/world.h"
#include "engine/render/bloom.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/light.h"
#include "foundation/options/game_optione.h"
#include "support/battle_journey.h"

namespace corvane {
namespace {

class BattleGraphics : public BattleJourney, public testing::WithParamInterface<bool> {};

TEST_P(BattleGraphics, FollowTheStoredOptions) {
    const bool isOn = GetParam();
    Game_Optione& stored = Game_Optione::instance();
    // The options must be stored before StartTraining, since the battle is expected to begin with
    // them.
    stored.TextureQullityValue.Set(isOn ? 3 : 0);
    for (IntOption* option : {&stored.TexturefillterValue, &stored.ShdowEffectValue, &stored.BloomEffectValue})
        option->Set(isOn ? 1 : 0);
    StartTraining(1);

    // The two scales run in opposite directions: a stored 3 gives limit 0, and a stored 0 gives
    // limit 3.
    EXPECT_EQ(GraphicsQuality::current().textureLimit, isOn ? 0 : 3);
    EXPECT_EQ(GraphicsQuality::current().antiAliasing, isOn ? 4 : 0);
    EXPECT_EQ(World::Find("Sun")->GetComponent<Light>()->shadows.kind, isOn ? Shadows::Hard : Shadows::None);
    EXPECT_EQ(Camera::main()->GetComponent<Bloom>()->enabled(), isOn);
}

INSTANTIATE_TEST_SUITE_P(OffAndOn, BattleGraphics, testing::Bool());

} // namespace
} // namespace corvane
