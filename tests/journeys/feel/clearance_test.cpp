#include "battle/camera/player_camera.h"
#include "battle/character/status.h"
#include "battle/pools/pooling_manager.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/static_scenery.h"
#include "engine/render/view_builder.h"
#include "foundation/options/game_optione.h"
#include "journeys/feel/clip_space.h"
#include "support/battle_journey.h"

#include <fmt/format.h>

namespace corvane {
namespace {

using namespace clip_space;

constexpr int kTurns = 24;
constexpr float kDegreesPerTurn = 360.0f / kTurns;
/// What stands this close to the eyes is as big as the weapon in the hand.
constexpr float kClearance = 0.5f;
/// Of the lower half of the screen, what such a thing may cover.
constexpr float kMostOfTheLowerHalf = 0.02f;

/// Of the screen's lower half, the share that the polygon covers.
float LowerShare(const Polygon& inSight) {
    const Polygon lower = Cut(inSight, {0, -1, 0, 0});
    float twiceArea = 0;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const glm::vec2 a = glm::vec2(lower[i]) / lower[i].w;
        const glm::vec2 b = glm::vec2(lower[(i + 1) % lower.size()]) / lower[(i + 1) % lower.size()].w;
        twiceArea += a.x * b.y - a.y * b.x;
    }
    // The lower half spans 2 by 1 of the view's 2 by 2.
    return std::abs(twiceArea) / 2 / 2;
}

/// What the world shows too near the eyes in one view: each mesh by name, with how much of the lower half it covers.
struct TooNear {
    std::map<std::string, float> covers;
    std::set<std::string> throughTheNearPlane;
};

void LookFor(const CameraView& view, const DrawItem& item, TooNear& found) {
    if (item.firstPerson || !item.mesh || !item.material || item.material->shading == Shading::ShadowOnly)
        return;
    const glm::vec3 nearest = glm::clamp(view.eye, item.bounds.min, item.bounds.max);
    if (glm::distance(nearest, view.eye) > kClearance)
        return;
    const std::string name = fmt::format("{} ({})", item.mesh->name, item.material->name);
    EachTriangle(view, item, view.worldToClip, [&](const Polygon& triangle) {
        const Polygon seen = InSight(triangle);
        // The near plane lies where z is -w.
        if (seen.empty() || std::ranges::min_element(seen, {}, &Corner::w)->w > kClearance)
            return;
        found.covers[name] += LowerShare(seen);
        if (std::ranges::any_of(seen, [](const Corner& c) { return c.z < -c.w - 1e-4f; }))
            found.throughTheNearPlane.insert(name);
    });
}

/// The map and whether the graphics are at their best.
using Setting = std::tuple<MAP_INDEX, bool>;

class Clearance : public BattleJourney, public testing::WithParamInterface<Setting> {
protected:
    /// Every place where a player appears on the map, in every mode.
    static std::vector<const Object*> SpawnPoints() {
        std::vector<const Object*> points;
        for (const char* group : {"IndividualSpawnPosition", "RedTeamSpawnPosition", "BlueTeamSpawnPosition"}) {
            if (const Object* spawns = World::Find(group)) {
                for (const Object* point : spawns->children())
                    points.push_back(point);
            }
        }
        return points;
    }

    static std::vector<Character*> Others() {
        std::vector<Character*> others = PoolingManager::Character.GetList<Character>();
        std::erase(others, &me());
        return others;
    }

    /// Turns a whole circle to the left, from the way the spawn point faces.
    void LookRound(std::size_t number, const Object& spawn) {
        const MAP_INDEX map = std::get<0>(GetParam());
        for (int turn = 0; turn < kTurns; ++turn) {
            const float degrees = static_cast<float>(turn) * kDegreesPerTurn;
            me()._PlayerCamera->SetRot(spawn.eulerAngles().y - degrees);
            Step();
            const TooNear found = Look();
            for (const auto& [mesh, share] : found.covers) {
                const bool isThrough = found.throughTheNearPlane.contains(mesh);
                EXPECT_TRUE(!isThrough && share <= kMostOfTheLowerHalf)
                    << fmt::format("{} at {} of {} ({:.1f}, {:.1f}), turned {} degrees left: {:.0f} % of the lower "
                                   "half{}",
                                   mesh, number, spawn.parent()->name(), spawn.position().x, spawn.position().z,
                                   degrees, share * 100, isThrough ? ", cut by the near plane" : "");
                if (isThrough || share > kMostOfTheLowerHalf)
                    Shot(fmt::format("too-near-{}-{}-{}", static_cast<int>(map), number, turn));
            }
        }
    }

    TooNear Look() {
        scenery.Refresh();
        ViewBuilder::Build(*Camera::main(), scenery, view);
        TooNear found;
        for (const std::vector<DrawItem>* items : {&view.opaque, &view.blended}) {
            for (const DrawItem& item : *items)
                LookFor(view, item, found);
        }
        return found;
    }

    StaticScenery scenery;
    CameraView view;
};

TEST_P(Clearance, NothingButTheHandsComesCloseToTheEyesWhereverAPlayerAppears) {
    const auto [map, isBest] = GetParam();
    Game_Optione& stored = Game_Optione::instance();
    stored.TextureQullityValue.Set(isBest ? 3 : 0);
    for (IntOption* option : {&stored.TexturefillterValue, &stored.ShdowEffectValue, &stored.BloomEffectValue})
        option->Set(isBest ? 1 : 0);
    StartTraining(1, map);
    const std::vector<const Object*> spawns = SpawnPoints();
    ASSERT_FALSE(spawns.empty());

    // A dummy that was shot stands up again on its own point, and the player looks round where he came in.
    Character& dummy = *Others().at(0);
    dummy.Damage(dummy.Status.Current.HP, nullptr, Vec3{0}, &me(), BodyPart::Body, "M4A1");
    Run(StatusSystem::ReviveTime + 1);
    ASSERT_TRUE(dummy.Status.IsAlive());
    LookRound(0, *spawns.front());
    me()._PlayerCamera->SetRot(spawns.front()->eulerAngles().y - 180);
    Step();
    Shot(fmt::format("turned-round-at-the-spawn-{}", static_cast<int>(map)));

    // The dummies have points of their own, on which no player appears.
    for (Character* other : Others())
        other->object().SetActive(false);
    for (std::size_t number = 0; number < spawns.size(); ++number) {
        me().SetPosition(spawns[number]->position(), spawns[number]->eulerAngles());
        Step(2);
        LookRound(number, *spawns[number]);
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, Clearance,
                         testing::Combine(testing::Values(MAP_INDEX::MAP_MISSILE, MAP_INDEX::MAP_DESERTCAMP,
                                                          MAP_INDEX::MAP_SHANGHAI, MAP_INDEX::MAP_NERVEGAS,
                                                          MAP_INDEX::MAP_TOY, MAP_INDEX::MAP_WAREHOUSE,
                                                          MAP_INDEX::MAP_REPAIRCENTER, MAP_INDEX::MAP_CARGOSHIP,
                                                          MAP_INDEX::MAP_CLASSICDESERTCAMP,
                                                          MAP_INDEX::MAP_CLASSICSHANGHAI, MAP_INDEX::MAP_SNIPER_VALLEY),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<Setting>& setting) {
                             return fmt::format("{}{}", static_cast<int>(std::get<0>(setting.param)),
                                                std::get<1>(setting.param) ? "Best" : "Plain");
                         });

} // namespace
} // namespace corvane
