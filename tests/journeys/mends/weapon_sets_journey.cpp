/*
 * Has the foe kill the player in the range, opens the weapon sets with B and checks that set A's
 * images and texts are fully white, the other sets' white at half alpha.
 */
#include "engine/ui/widgets.h"
#include "journeys/weapons/weapon_journey.h"

namespace corvane {
namespace {

using WeaponSets = WeaponJourney;

TEST_F(WeaponSets, TheChosenSetIsWhiteAndTheOthersHalfSeen) {
    EnterRange();
    Kill(foe, me().Id);
    Run(1);
    Press(Key::B);
    ASSERT_TRUE(IsShown("setB"));
    Shot("sets");
    for (const char set : {'A', 'B', 'C', 'D'}) {
        Object& row = Shown(std::string{"set"} + set);
        EXPECT_EQ(row.GetComponent<Rect>()->opacity(), 1) << set;
        const float alpha = set == 'A' ? 1 : 0.5f;
        std::vector<Graphic*> graphics;
        for (Image* image : row.GetComponentsInChildren<Image>(Hidden::Include))
            graphics.push_back(image);
        for (Text* text : row.GetComponentsInChildren<Text>(Hidden::Include))
            graphics.push_back(text);
        ASSERT_GT(graphics.size(), 12u);
        for (const Graphic* graphic : graphics) {
            // A colour is kept in bytes.
            const Color color = graphic->color();
            // Half of 255 is no whole number, so 0.5 comes back as about 0.498 or 0.502, within
            // the 0.01 allowed.
            EXPECT_TRUE(color.r == 1 && color.g == 1 && color.b == 1 && std::abs(color.a - alpha) < 0.01f)
                << set << " " << graphic->object().name();
        }
    }
}

} // namespace
} // namespace corvane
