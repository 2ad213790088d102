#include "battle/weapons/gun.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/static_scenery.h"
#include "engine/render/view_builder.h"
#include "engine/ui/window.h"
#include "foundation/tables/csv_manager.h"
#include "journeys/feel/clip_space.h"
#include "journeys/weapons/weapon_journey.h"

#include <fmt/format.h>

namespace corvane {
namespace {

using namespace clip_space;
using WeaponInHand = WeaponJourney;

/// 4:3, 16:9 and 21:9.
constexpr int kWidths[] = {1200, 1600, 2100};
constexpr int kHeight = 900;
// Sample points across the screen, where each is covered or not.
constexpr int kColumns = 96;
constexpr int kRows = 54;
/// At most this share of the screen shows the weapon and the hands at rest, as a rifle fills about the lower right
/// fifth of it in current shooters ...
constexpr float kMostOfTheScreen = 0.2f;
/// ... with the hands that hold it in sight.
constexpr float kLeastOfTheHands = 0.004f;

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

/// What covers a sample point of the screen.
enum class Cover : std::uint8_t { None, Weapon, Arm };

/// What the first-person layer covers at each sample point of the screen, from the bottom left, row by row. A hand
/// or a sleeve in front of the gun is what is seen there.
std::vector<Cover> Covered(const CameraView& view) {
    std::vector<Cover> covered(kColumns * kRows, Cover::None);
    for (const std::vector<DrawItem>* items : {&view.opaque, &view.blended}) {
        for (const DrawItem& item : *items) {
            if (!item.firstPerson || !item.mesh || item.material->shading == Shading::ShadowOnly)
                continue;
            const bool isArm = item.mesh->name.find("glove") != std::string::npos ||
                               item.mesh->name.find("sleeve") != std::string::npos;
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
                        if (row >= kRows || column >= kColumns || !IsInside(sample, flat))
                            continue;
                        Cover& cover = covered[row * kColumns + column];
                        if (isArm || cover == Cover::None)
                            cover = isArm ? Cover::Arm : Cover::Weapon;
                    }
                }
            });
        }
    }
    return covered;
}

/// Of the screen, what the first-person layer shows.
struct Seen {
    float share = 0;           ///< All of it.
    int inTheMiddle = 0;       ///< Sample points in the middle third across and down.
    float leftShare = 0;       ///< Of what is shown, the part in the left half.
    bool armAtTheEdge = false; ///< A sleeve or a hand comes in from the bottom or the right.
    float armSeen = 0;         ///< Of the screen, the hands and sleeves that no part of the HUD hides.
    float armHidden = 0;       ///< Of the screen, the hands and sleeves behind the HUD.
};

/// The shown widgets of the HUD, in shares of the screen from the bottom left; what only holds others, or fills most
/// of the screen, hides nothing.
std::vector<Area> Hud() {
    std::vector<Area> hud;
    const Vec2 screen = Window::size();
    for (const WidgetInfo& widget : Window::ShownWidgets()) {
        const Area area{widget.area.min / screen, widget.area.max / screen};
        if (widget.kind != "Rect" && area.size().x * area.size().y < 0.25f)
            hud.push_back(area);
    }
    return hud;
}

bool IsUnderTheHud(glm::vec2 point, const std::vector<Area>& hud) {
    return std::ranges::any_of(hud, [&](const Area& area) { return area.Contains(point); });
}

Seen Look(const CameraView& view) {
    const std::vector<Cover> covered = Covered(view);
    const std::vector<Area> hud = Hud();
    Seen seen;
    int shown = 0;
    int onTheLeft = 0;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const Cover cover = covered[y * kColumns + x];
            if (cover == Cover::None)
                continue;
            ++shown;
            seen.inTheMiddle += x >= kColumns / 3 && x < kColumns * 2 / 3 && y >= kRows / 3 && y < kRows * 2 / 3;
            onTheLeft += x < kColumns / 2;
            seen.armAtTheEdge |= cover == Cover::Arm && (y == 0 || x == kColumns - 1);
            if (cover == Cover::Arm)
                (IsUnderTheHud({(x + 0.5f) / kColumns, (y + 0.5f) / kRows}, hud) ? seen.armHidden : seen.armSeen) +=
                    1.0f / (kColumns * kRows);
        }
    }
    seen.share = static_cast<float>(shown) / (kColumns * kRows);
    seen.leftShare = shown ? static_cast<float>(onTheLeft) / static_cast<float>(shown) : 0;
    return seen;
}

/// One weapon of each way of holding one, pictured when the journey takes shots.
const std::map<std::string, std::string> kPictured = {
    {"M4A1", "rifle"},         {"M870", "pump-action"}, {"AWP", "bolt-action"},
    {"BerettaM92F", "pistol"}, {"M586", "revolver"},    {"DUAL M92F", "dual"},
    {"M9", "knife"},           {"TOMAHAWK", "axe"},     {"M67_Grenade", "grenade"}};

TEST_F(WeaponInHand, EveryWeaponRestsLowOnTheRightWithItsHandsInSightAndTheMiddleOfTheViewClear) {
    EnterRange();
    frameLength = 1.f / 30;
    StaticScenery scenery;
    CameraView view;
    for (const CsvRow& row : CSVManager::Rows(CSVList::Weapon)) {
        if (row.isEmptyLine())
            continue;
        const std::string name = row.Text("NAME");
        me().Inven->PickUp(name);
        CatchUp();
        AwaitReady();
        Run(0.5f);
        ASSERT_EQ(held().OriginName, name);
        // Of the hands and sleeves, the share that the HUD hides, by the width of the screen.
        std::map<int, float> hidden;
        for (const int width : kWidths) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", name, width, kHeight));
            Window::Resize(width, kHeight);
            Step(10);
            scenery.Refresh();
            ViewBuilder::Build(*Camera::main(), scenery, view);
            const Seen seen = Look(view);
            EXPECT_GT(seen.share, 0.015f) << "the weapon is in sight";
            EXPECT_LE(seen.share, kMostOfTheScreen);
            EXPECT_EQ(seen.inTheMiddle, 0) << "the middle third of the view";
            EXPECT_GE(seen.armSeen, kLeastOfTheHands) << "the hands and sleeves, beside the HUD";
            hidden[width] = seen.armHidden / std::max(seen.armSeen + seen.armHidden, 1e-6f);
            EXPECT_TRUE(seen.armAtTheEdge) << "a sleeve comes in from the edge of the screen";
            // A pair has a gun on either side.
            if (!name.starts_with("DUAL")) {
                EXPECT_LE(seen.leftShare, 0.2f) << "the left half";
            }
            if (const auto pictured = kPictured.find(name); pictured != kPictured.end())
                Shot(fmt::format("weapon-in-hand-{}-{}x{}", pictured->second, width, kHeight));
            if (name == "G36C" || name == "AWP") {
                // Through the scope.
                Press(Key::MouseRight);
                Step(10);
                scenery.Refresh();
                ViewBuilder::Build(*Camera::main(), scenery, view);
                EXPECT_EQ(Look(view).inTheMiddle, 0) << "through the scope";
                Shot(fmt::format("weapon-in-hand-scoped-{}-{}x{}", name, width, kHeight));
                Press(Key::MouseRight);
                Step(10);
            }
        }
        // Where the screen is narrower, the weapon moves out to the right, under the end of the weapon tabs. The left
        // gun of a pair moves out under the health at the lower left, which stays where it is.
        if (!name.starts_with("DUAL")) {
            EXPECT_LE(hidden[1200], hidden[1600] + 0.02f)
                << name << ": the HUD hides no more of the hands at 4:3 than at 16:9";
        }
    }
}

/// Whether the first-person layer covers the crosshair, or the screen about it.
bool CoversTheCrosshair(const CameraView& view) {
    const std::vector<Cover> covered = Covered(view);
    for (int y = kRows * 21 / 50; y < kRows * 29 / 50; ++y) {
        for (int x = kColumns * 9 / 20; x < kColumns * 11 / 20; ++x) {
            if (covered[y * kColumns + x] != Cover::None)
                return true;
        }
    }
    return false;
}

TEST_F(WeaponInHand, NoClipHoldsTheWeaponOverTheCrosshairLongerThanAMoment) {
    // A blade's swing or a throw may cross it, as a flick.
    constexpr float kAMoment = 0.2f;
    EnterRange();
    frameLength = 1.f / 30;
    Window::Resize(1600, kHeight);
    StaticScenery scenery;
    CameraView view;
    // The longest stretch over the crosshair while the game runs that long.
    const auto longestOverTheCrosshair = [&](float seconds) {
        float longest = 0;
        float over = 0;
        for (float time = 0; time < seconds; time += frameLength) {
            Step(1);
            scenery.Refresh();
            ViewBuilder::Build(*Camera::main(), scenery, view);
            over = CoversTheCrosshair(view) ? over + frameLength : 0;
            longest = std::max(longest, over);
        }
        return longest;
    };
    for (const auto& [name, handling] : kPictured) {
        SCOPED_TRACE(name);
        me().Inven->PickUp(name);
        EXPECT_LE(longestOverTheCrosshair(1), kAMoment) << "drawn";
        AwaitReady();
        EXPECT_LE(longestOverTheCrosshair(4), kAMoment) << "at rest";
        Press(Key::MouseLeft);
        EXPECT_LE(longestOverTheCrosshair(1.5f), kAMoment) << "fired";
        if (dynamic_cast<Gun*>(&held())) {
            AwaitReady();
            Press(Key::R);
            EXPECT_LE(longestOverTheCrosshair(4), kAMoment) << "reloaded";
        }
        AwaitReady();
    }
}

} // namespace
} // namespace corvane
