#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/static_scenery.h"
#include "engine/render/view_builder.h"
#include "foundation/tables/csv_manager.h"
#include "journeys/feel/clip_space.h"
#include "journeys/weapons/weapon_journey.h"

#include <fmt/format.h>

namespace corvane {
namespace {

using namespace clip_space;
using WeaponInHand = WeaponJourney;

constexpr float kAspects[] = {4.0f / 3, 16.0f / 9, 21.0f / 9};
// Sample points across the screen, where each is covered or not.
constexpr int kColumns = 96;
constexpr int kRows = 54;
/// At most this share of the screen shows the weapon and the hands at rest.
constexpr float kMostOfTheScreen = 0.12f;

bool IsInside(glm::vec2 point, const std::vector<glm::vec2>& polygon) {
    bool isInside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            isInside = !isInside;
    }
    return isInside;
}

/// Which sample points of the screen the first-person layer covers, from the bottom left, row by row.
std::vector<bool> Covered(const CameraView& view) {
    std::vector<bool> covered(kColumns * kRows);
    for (const std::vector<DrawItem>* items : {&view.opaque, &view.blended}) {
        for (const DrawItem& item : *items) {
            if (!item.firstPerson || !item.mesh || item.material->shading == Shading::ShadowOnly)
                continue;
            EachTriangle(view, item, view.firstPersonToClip, [&](const Polygon& triangle) {
                std::vector<glm::vec2> flat;
                for (const Corner& corner : InSight(triangle))
                    flat.push_back((glm::vec2(corner) / corner.w + 1.0f) / 2.0f);
                if (flat.size() < 3)
                    return;
                glm::vec2 low{1};
                glm::vec2 high{0};
                for (const glm::vec2& point : flat) {
                    low = glm::min(low, point);
                    high = glm::max(high, point);
                }
                for (int row = static_cast<int>(low.y * kRows); row <= static_cast<int>(high.y * kRows); ++row) {
                    for (int column = static_cast<int>(low.x * kColumns); column <= static_cast<int>(high.x * kColumns);
                         ++column) {
                        const glm::vec2 sample{(static_cast<float>(column) + 0.5f) / kColumns,
                                               (static_cast<float>(row) + 0.5f) / kRows};
                        if (row < kRows && column < kColumns && IsInside(sample, flat))
                            covered[row * kColumns + column] = true;
                    }
                }
            });
        }
    }
    return covered;
}

TEST_F(WeaponInHand, EveryWeaponRestsLowOnTheRightAndLeavesTheMiddleOfTheViewClear) {
    EnterRange();
    frameLength = 1.f / 30;
    StaticScenery scenery;
    CameraView view;
    Camera& camera = *Camera::main();
    const float aspect = camera.aspect();
    for (const CsvRow& row : CSVManager::Rows(CSVList::Weapon)) {
        if (row.isEmptyLine())
            continue;
        const std::string name = row.Text("NAME");
        me().Inven->PickUp(name);
        CatchUp();
        AwaitReady();
        Run(0.5f);
        ASSERT_EQ(held().OriginName, name);
        for (const float wide : kAspects) {
            SCOPED_TRACE(fmt::format("{} at {:.2f}:1", name, wide));
            camera.SetAspect(wide);
            scenery.Refresh();
            ViewBuilder::Build(camera, scenery, view);
            const std::vector<bool> covered = Covered(view);
            int shown = 0;
            int inTheMiddle = 0;
            int onTheLeft = 0;
            for (int y = 0; y < kRows; ++y) {
                for (int x = 0; x < kColumns; ++x) {
                    if (!covered[y * kColumns + x])
                        continue;
                    ++shown;
                    inTheMiddle += x >= kColumns / 3 && x < kColumns * 2 / 3 && y >= kRows / 3 && y < kRows * 2 / 3;
                    onTheLeft += x < kColumns / 2;
                }
            }
            const auto share = static_cast<float>(shown) / (kColumns * kRows);
            EXPECT_GT(share, 0.01f) << "the weapon is in sight";
            EXPECT_LE(share, kMostOfTheScreen);
            EXPECT_EQ(inTheMiddle, 0) << "the middle third of the view";
            // A pair has a gun on either side.
            if (!name.starts_with("DUAL")) {
                EXPECT_LE(onTheLeft, shown / 5) << "the left half";
            }
        }
    }
    camera.SetAspect(aspect);
}

} // namespace
} // namespace corvane
