#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "items/emblems/item_emblem.h"
#include "support/bytes.h"
#include "support/lobby_journey.h"

#include <algorithm>

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A new account starts with Legend III and IV, and with Lone Wolf IV and Immortal IV, the last rows of their tables.
constexpr int kLifelineIII = 53;

class Emblems : public LobbyJourney {
protected:
    void OpenEmblems() {
        Tap("menuButton");
        Run(0.4f);
        Tap("menuPanel/emblemButton");
        Wait("EmbleUI");
        Run(0.4f);
    }

    void Leave() {
        Tap("exitBtn");
        Run(0.3f);
    }

    /// The ids of the cells that the list shows, row by row from the top.
    static std::vector<int> ShownIds(std::string_view list) {
        const Area view = Shown<Rect>(list).screenArea();
        std::vector<Item_Emblem*> cells;
        for (Item_Emblem* cell : Shown(list).GetComponentsInChildren<Item_Emblem>()) {
            const Vec2 centre = cell->GetComponent<Rect>()->screenArea().center();
            if (view.Contains(centre))
                cells.push_back(cell);
        }
        std::ranges::sort(cells, [](const Item_Emblem* a, const Item_Emblem* b) {
            const Vec2 first = a->GetComponent<Rect>()->screenArea().center();
            const Vec2 second = b->GetComponent<Rect>()->screenArea().center();
            return std::pair(-first.y, first.x) < std::pair(-second.y, second.x);
        });
        std::vector<int> ids;
        for (const Item_Emblem* cell : cells) {
            EXPECT_EQ(cell->object().FindDescendant("MainImage")->GetComponent<Image>()->sprite(),
                      Badges::PictureOf(cell->type, cell->itemCode))
                << "the cell of " << cell->itemCode << " shows another picture";
            EXPECT_EQ(cell->object().FindDescendant("Lock")->active(), !cell->isHas) << cell->itemCode;
            ids.push_back(cell->itemCode);
        }
        return ids;
    }

    /// A finger along the list's bar, from a share of its length from the top to another. The list moves one row set
    /// a frame, so the finger goes a row at a time.
    void DragBar(std::string_view list, float from, float to) {
        const Area bar = Shown<Rect>(std::string{list} + "/Scrollbar").screenArea();
        const auto at = [&](float share) { return Vec2{bar.center().x, bar.max.y + (bar.min.y - bar.max.y) * share}; };
        constexpr int kSteps = 30;
        driver.SetTouch(0, TouchPhase::Began, at(from));
        for (int step = 1; step <= kSteps; ++step)
            driver.SetTouch(0, TouchPhase::Moved, at(from + (to - from) * static_cast<float>(step) / kSteps));
        driver.SetTouch(0, TouchPhase::Ended, at(to));
        Run(0.5f);
    }
};

TEST_F(Emblems, TheGridsListOwnedOnesFirstAndShowTheRightCellsDraggedToTheEndAndBack) {
    EnterLobby();
    OpenEmblems();
    std::vector<int> top = ShownIds("EmblemView");
    ASSERT_GE(top.size(), 12u);
    EXPECT_THAT(std::vector(top.begin(), top.begin() + 12),
                ElementsAre(9003, 9004, 1, 2, 11, 12, 13, 14, 21, 22, 23, 24));
    Shot("emblems-top");

    DragBar("EmblemView", 0, 1);
    const std::vector<int> end = ShownIds("EmblemView");
    ASSERT_GE(end.size(), 9u);
    EXPECT_THAT(std::vector(end.end() - 9, end.end()), ElementsAre(103, 104, 111, 112, 113, 114, 332, 9001, 9002))
        << "the last row holds the last three entries and nothing after them";
    Shot("emblems-end");

    DragBar("EmblemView", 1, 0);
    EXPECT_THAT(ShownIds("EmblemView"), ElementsAreArray(top));

    Tap("titleTab");
    Run(0.3f);
    top = ShownIds("TitleView");
    ASSERT_GE(top.size(), 6u);
    EXPECT_THAT(std::vector(top.begin(), top.begin() + 6), ElementsAre(2084, 9904, 390, 1001, 1002, 2011));
    Shot("titles-top");
    DragBar("TitleView", 0, 1);
    const std::vector<int> titlesEnd = ShownIds("TitleView");
    ASSERT_GE(titlesEnd.size(), 3u);
    EXPECT_THAT(std::vector(titlesEnd.end() - 3, titlesEnd.end()), ElementsAre(9901, 9902, 9903));
    Shot("titles-end");

    // A title that arrives while the screen is open joins the owned ones at once, behind them.
    standIn.clientPlayer().Notify(QV_TITLE_ACQUIRE_NOTICE, Unused<std::uint8_t>(), I32(2053), I32(30));
    Wait("Popup_Emblem_TItle_RewardUI");
    Tap("Popup_Emblem_TItle_RewardUI/okButton");
    DragBar("TitleView", 1, 0);
    top = ShownIds("TitleView");
    EXPECT_THAT(std::vector(top.begin(), top.begin() + 4), ElementsAre(2084, 9904, 2053, 390));
}

TEST_F(Emblems, ANewEmblemIsAnnouncedOnceAndCanBeChosenOnTheNextOpening) {
    EnterLobby();
    // The lists are filled at the first opening; what arrives later must still be unlocked.
    OpenEmblems();
    Leave();

    // A state list that claims far more entries than it holds ends with its body.
    standIn.clientPlayer().Notify(QV_EMBLEM_STATELIST_NOTICE, I32(2'000'000'000), I32(kLifelineIII), I32(1), I32(2));
    standIn.clientAccount().emblems.push_back({.define_id = kLifelineIII, .timeleft = 30});
    standIn.clientPlayer().Notify(QV_EMBLEM_ACQUIRE_NOTICE, Unused<std::uint8_t>(), I32(kLifelineIII), I32(30));
    Wait("Popup_Emblem_TItle_RewardUI");
    EXPECT_EQ(TextOf("Popup_Emblem_TItle_RewardUI/item_name_text"), "Lifeline III");
    Shot("emblem-reward");
    Tap("Popup_Emblem_TItle_RewardUI/okButton");
    standIn.clientPlayer().Notify(QV_EMBLEM_ACQUIRE_NOTICE, Unused<std::uint8_t>(), I32(kLifelineIII), I32(29));
    Run(0.5f);
    EXPECT_FALSE(IsOpen("Popup_Emblem_TItle_RewardUI")) << "an owned emblem is announced once";
    ASSERT_EQ(MyAccount().qv_emblem.size(), 3u);
    EXPECT_EQ(MyAccount().qv_emblem.back().timeleft, 29);

    OpenEmblems();
    const std::vector<int> top = ShownIds("EmblemView");
    ASSERT_GE(top.size(), 3u);
    // It arrived while the screen was closed, so it waits in its place, unlocked, until the next one arrives.
    EXPECT_THAT(std::vector(top.begin(), top.begin() + 3), ElementsAre(9003, 9004, 1));
    EXPECT_THAT(top, testing::Contains(kLifelineIII));
    Item_Emblem* lifeline = nullptr;
    for (Item_Emblem* cell : Shown("EmblemView").GetComponentsInChildren<Item_Emblem>())
        lifeline = cell->itemCode == kLifelineIII ? cell : lifeline;
    ASSERT_NE(lifeline, nullptr);
    Tap(lifeline->object());
    EXPECT_EQ(TextOf("nameText"), "LIFELINE III");
    EXPECT_EQ(Shown<Image>("TopEmblem").sprite(), Badges::PictureOf(EmblemType::Emblem, kLifelineIII));
    Shot("emblem-chosen");
    Leave();

    EXPECT_EQ(standIn.tcp.Last(QV_SAVE_MAINEMBLEM_NOTICE).body(), Hex("35000000 00000000"));
    EXPECT_EQ(Shown<Image>("Lobby_MainUI/Emblem").sprite(), Badges::PictureOf(EmblemType::Emblem, kLifelineIII));
}

} // namespace
} // namespace corvane
