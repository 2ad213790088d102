/*
 * Checks the order, the contents and the boxes of the emblem screen's two recycled lists, one for
 * emblems and one for titles. Three numbers must be kept apart: a row counts lines of the table,
 * an id is what the row's ID column holds, and a position is a place in the list as ordered for
 * this player. Owned entries are moved to the front, and siblingCount tells how many have been
 * counted there. Tests set the account before OpenScreen, because it logs in and the first order
 * is settled when the screen opens.
 */
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "items/emblems/emble_ui.h"
#include "support/bytes.h"
#include "support/lobby_journey.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::ElementsAre;

class EmblemOrder : public LobbyJourney {
protected:
    /// The ids of the table's first rows.
    static constexpr std::array kIds{1, 2, 11, 12, 13, 14};
    // Row 2 gives 11, for example. A row beyond the last listed id throws instead of reading past
    // the array.
    static int IdOfRow(int row) { return kIds.at(row); }

    static const Emblem_RecycleScrollView& list() {
        return *Shown("EmblemView").GetComponent<Emblem_RecycleScrollView>();
    }
    // Searches below the screen's object and not through Shown, because the tests also ask for
    // this list while its tab is hidden.
    static const Title_RecycleScrollView& titles() {
        return *UIManager::FindUI<EmbleUI>()
                    ->object()
                    .FindDescendant("TitleView")
                    ->GetComponent<Title_RecycleScrollView>();
    }
    static int TitleOfRow(int row) { return CSVManager::Rows(CSVList::TitleList)[row].Int("ID", 0); }

    /// The table rows of the list's first entries.
    static std::vector<int> FirstRows(int count, const recycleScrollView& of = list()) {
        std::vector<int> rows;
        for (int position = 0; position < count; ++position)
            rows.push_back(of.entryAt(position));
        return rows;
    }

    // The title is entered in the server's account and announced with the same id and the same 30,
    // so that record and notice agree. The reward box must be closed before the screen can be used
    // again.
    void AcquireTitle(int row) {
        standIn.clientAccount().titles.push_back({.define_id = TitleOfRow(row), .timeleft = 30});
        standIn.clientPlayer().Notify(QV_TITLE_ACQUIRE_NOTICE, Unused<std::uint8_t>(), I32(TitleOfRow(row)), I32(30));
        Wait("Popup_Emblem_TItle_RewardUI");
        Tap("Popup_Emblem_TItle_RewardUI/okButton");
        Run(0.3f);
    }

    void OpenScreen() {
        EnterLobby();
        Tap("menuButton");
        Run(0.4f);
        Tap("menuPanel/emblemButton");
        Wait("EmbleUI");
        Run(0.4f);
    }

    /// The ids that the cells of the top row show, from the left.
    static std::vector<int> TopRowIds() {
        // The row sets are reused while scrolling, so the one on top need not be the first of the
        // array.
        const auto& top = list().rowSets()[list().topSet()];
        std::vector<int> ids;
        for (const Object* cell : top.ItemSet)
            ids.push_back(cell->GetComponent<Item_Emblem>()->itemCode);
        return ids;
    }
};

TEST_F(EmblemOrder, OwnedEntriesComeFirstAndALaterOneJoinsThemFromSibling) {
    robin().emblems.clear();
    for (const int row : {0, 2, 4})
        robin().emblems.push_back({.define_id = IdOfRow(row), .timeleft = 30});
    OpenScreen();
    for (int row = 0; row < std::ssize(kIds); ++row)
        ASSERT_EQ(CSVManager::Rows(CSVList::EmblemList)[row].Int("ID", 0), kIds[row]);

    // Rows 2 and 4 are brought to the front and counted, giving 2. Row 0 is owned too, but it was
    // already first, so it is left uncounted and ends up behind them.
    EXPECT_THAT(FirstRows(6), ElementsAre(2, 4, 0, 1, 3, 5));
    EXPECT_EQ(list().siblingCount(), 2) << "an owned first entry is not counted until the next run";
    EXPECT_THAT(TopRowIds(), ElementsAre(IdOfRow(2), IdOfRow(4), IdOfRow(0), IdOfRow(1), IdOfRow(3), IdOfRow(5)));
    for (const auto& [view, table, columns, pitch] :
         {std::tuple{"EmblemView", CSVList::EmblemList, 6, 230}, std::tuple{"TitleView", CSVList::TitleList, 3, 128}}) {
        const auto entries = static_cast<int>(std::ranges::count(CSVManager::Rows(table), false, &CsvRow::isEmptyLine));
        // Rounds up, so that a last row with gaps counts as well: 13 entries in 6 columns give (13
        // + 5) / 6 = 3 rows. For three emblem rows the content must then be at least 3 * 230 - 16
        // = 674 high.
        const int rows = (entries + columns - 1) / columns;
        EXPECT_GE(
            UIManager::FindUI<EmbleUI>()->object().FindDescendant(view)->GetComponent<ScrollView>()->content().height(),
            static_cast<float>(rows * pitch - 16))
            << view << "'s content holds every row";
    }
    Shot("emblems-owned");

    standIn.clientAccount().emblems.push_back({.define_id = IdOfRow(5), .timeleft = 30});
    standIn.clientPlayer().Notify(QV_EMBLEM_ACQUIRE_NOTICE, Unused<std::uint8_t>(), I32(IdOfRow(5)), I32(30));
    Wait("Popup_Emblem_TItle_RewardUI");
    Tap("Popup_Emblem_TItle_RewardUI/okButton");
    Run(0.3f);
    EXPECT_THAT(FirstRows(6), ElementsAre(2, 4, 0, 1, 3, 5)) << "a new emblem waits for the next title to move";
    EXPECT_TRUE(list().rowSets()[list().topSet()].ItemSet[5]->GetComponent<Item_Emblem>()->isHas)
        << "but is unlocked where it stands";

    // Winning a title runs the order of both lists again. Row 0 is now counted in its place, row 5
    // joins behind it at position 3, and the count goes from 2 to 4.
    AcquireTitle(7);
    EXPECT_THAT(FirstRows(6), ElementsAre(2, 4, 0, 5, 1, 3));
    EXPECT_EQ(list().siblingCount(), 4);
    EXPECT_THAT(TopRowIds(), ElementsAre(IdOfRow(2), IdOfRow(4), IdOfRow(0), IdOfRow(5), IdOfRow(1), IdOfRow(3)));
    Shot("emblems-acquired");
}

TEST_F(EmblemOrder, BothOrdersAreSettledOnTheFirstOpeningSoATitleWonMeanwhileJoinsFromSibling) {
    robin().titles.clear();
    for (const int row : {2, 4})
        robin().titles.push_back({.define_id = TitleOfRow(row), .timeleft = 30});
    OpenScreen();
    EXPECT_TRUE(titles().endFirstSet) << "the title tab has not been shown yet";
    EXPECT_THAT(FirstRows(6, titles()), ElementsAre(2, 4, 0, 1, 3, 5));
    EXPECT_TRUE(titles().cells().empty()) << "the hidden tab's cells are made when it is first shown";

    // The title is won while its tab has no cells yet. Row 1 goes to position 2, right after the
    // two counted rows, and pushes the unowned row 0 back.
    AcquireTitle(1);
    Tap("titleTab");
    Run(0.3f);
    EXPECT_THAT(FirstRows(6, titles()), ElementsAre(2, 4, 1, 0, 3, 5));
    EXPECT_EQ(titles().siblingCount(), 3);
    const auto& top = titles().rowSets()[titles().topSet()];
    ASSERT_EQ(top.ItemSet.size(), 3u);
    for (std::size_t column = 0; column < 3; ++column)
        EXPECT_EQ(top.ItemSet[column]->GetComponent<Item_Emblem>()->itemCode, TitleOfRow(std::array{2, 4, 1}[column]))
            << "the cells made late show the order settled meanwhile";
    Shot("titles");

    // Dragged to the end, every row that shows holds the titles of its places.
    ScrollView& view = *Shown("TitleView").GetComponent<ScrollView>();
    // Steps of 40 are shorter than a row, so the sets are reused one after another as in a real
    // drag. The added 40 makes the last step reach the end: with a maximum of 100 the offsets are
    // 0, 40, 80 and 120.
    for (float offset = 0; offset < view.maxOffset() + 40; offset += 40) {
        view.SetOffset(offset);
        Step();
    }
    for (const auto& set : titles().rowSets()) {
        for (int column = 0; column < std::ssize(set.ItemSet); ++column) {
            // PresentPosition is the list row that a set stands for at the moment, so row 4 and
            // column 2 give position 14. Inactive cells are passed over, and entryAt is not asked
            // about their places.
            const int position = set.PresentPosition * 3 + column;
            if (const Object& cell = *set.ItemSet[column]; cell.active()) {
                EXPECT_EQ(cell.GetComponent<Item_Emblem>()->itemCode, TitleOfRow(titles().entryAt(position)));
            }
        }
    }
    Shot("titles-end");
}

TEST_F(EmblemOrder, TheNameBoxMovesWithTheListAndStaysUnderItsCell) {
    OpenScreen();
    Object& cell = *list().rowSets()[1].ItemSet[2];
    Tap(cell);
    ASSERT_TRUE(IsShown("nameBox"));
    // The distance from the cell to the box. It has to stay the same while both move, so comparing
    // it before and after the scroll shows whether the box follows.
    const auto under = [&] {
        return Shown<Rect>("nameBox").screenPosition() - cell.GetComponent<Rect>()->screenPosition();
    };
    const Vec2 before = under();
    EXPECT_NEAR(before.x, 0, 0.5f) << "the box lies straight under its cell";
    Shot("emblem-name-box");
    const float cellY = cell.GetComponent<Rect>()->screenPosition().y;

    ScrollView& view = *Shown("EmblemView").GetComponent<ScrollView>();
    // 120 is less than the height of one row, so the cell in the second row keeps its entry and is
    // not reused for another.
    view.SetOffset(120);
    Step(2);
    ASSERT_NE(cell.GetComponent<Rect>()->screenPosition().y, cellY) << "the cell has moved";
    EXPECT_TRUE(IsShown("nameBox")) << "scrolling leaves the box open";
    EXPECT_LT(glm::length(under() - before), 0.5f) << "and it moves with its cell";
    Shot("emblem-name-box-scrolled");
}

TEST_F(EmblemOrder, ATitleIsNamedInTheTitleTabsOwnBoxes) {
    OpenScreen();
    Tap("titleTab");
    Step(2);
    Object& cell = *titles().rowSets()[0].ItemSet[2];
    // The cell must be a title not yet owned, since the empty gauge below is expected for such a
    // one.
    ASSERT_FALSE(cell.GetComponent<Item_Emblem>()->isHas);
    Tap(cell);
    Step(2);
    EXPECT_TRUE(IsShown("nameBox2"));
    EXPECT_FALSE(IsShown("nameBox"));
    EXPECT_EQ(TextOf("nameText2"), "READY FOR DUTY");
    // Touching the name box opens the second box, which tells how the title is earned. The next
    // touch on the cell has to close both.
    Tap("nameBox2");
    EXPECT_EQ(TextOf("GainNameText2"), "Earned by finishing basic training.");
    EXPECT_EQ(Shown<Image>("Gauge2").fillAmount(), 0);
    Shot("title-name-box");

    Tap(cell);
    EXPECT_FALSE(IsShown("nameBox2")) << "a second touch only closes the boxes";
    EXPECT_FALSE(IsShown("gainBox2"));
}

TEST_F(EmblemOrder, TheChosenMarkGoesToTheOwnedCellLastTouched) {
    robin().emblems.clear();
    for (const int row : {0, 2, 4})
        robin().emblems.push_back({.define_id = IdOfRow(row), .timeleft = 30});
    // The main emblem is row 2, which stands first in the list, yet no cell is marked at the
    // start: the mark follows touches, not the emblem in use.
    robin().mainEmblem = IdOfRow(2);
    OpenScreen();
    const auto& top = list().rowSets()[list().topSet()].ItemSet;
    const auto marked = [&] {
        std::vector<bool> chosen;
        for (const Object* cell : top)
            chosen.push_back(cell->GetComponent<Button>()->selected());
        return chosen;
    };
    EXPECT_THAT(marked(), ElementsAre(false, false, false, false, false, false)) << "a filled cell starts unmarked";

    Tap(*top[1]);
    EXPECT_THAT(marked(), ElementsAre(false, true, false, false, false, false));
    Tap(*top[1]);
    EXPECT_EQ(MyAccount().current_emblem_define_id, 0) << "the second touch takes it off";
    EXPECT_THAT(marked(), ElementsAre(false, true, false, false, false, false)) << "and it stays the one touched";
    // Position 3 holds row 1, which is not owned. Touching it takes the mark from the cell before
    // and puts none in its place.
    Tap(*top[3]);
    EXPECT_THAT(marked(), ElementsAre(false, false, false, false, false, false)) << "a locked one takes no mark";
    EXPECT_TRUE(top[3]->FindDescendant("Lock")->active());
}

} // namespace
} // namespace corvane
