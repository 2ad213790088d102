#include "engine/ui/scroll_view.h"
#include "foundation/lists/recycle_scroll_view.h"
#include "foundation/lists/scroller_item.h"
#include "support/ui_test.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class StepGrid final : public recycleScrollView {
public:
    using recycleScrollView::ChangeEachAther;
    using recycleScrollView::FirstSet;
    using recycleScrollView::SetItemMax;

    std::vector<int> order() const {
        std::vector<int> entries;
        for (int position = 0; position < InfoMax; ++position)
            entries.push_back(entryAt(position));
        return entries;
    }
};

REGISTER_COMPONENT(StepGrid);

// Two columns of cells 100 wide and high with gaps of 20, in a view 240 high on a content 900 high: four row sets of
// two cells for 13 entries, the last row holding one. In the list's frame a row r lies at y = 450 - 50 - 120 r.
constexpr int kEntries = 13;

class RecycledList : public UiTest {
protected:
    RecycledList() : grid{ShowGrid()} { grid.FirstSet(kEntries); }

    StepGrid& ShowGrid() {
        ShowQml(R"(Overlay {
            ScrollPane { objectName: "grid"; width: 240; height: 240; contentHeight: 900; Code.component: "StepGrid"
                Code.fields: ({ Item: "cell", SellSize: [100, 100], Spzcing: [20, 20], StartPosition: [-60, -50],
                                FixedColumnCount: 2 }) }
            Prototype { Item { objectName: "cell"; Code.component: "recycleCcrollItem" } } })");
        return Get<StepGrid>("grid");
    }

    /// Each set's row, after the view has moved to that offset.
    std::vector<int> RowsAt(float offset) {
        Get<ScrollView>("grid").SetOffset(offset);
        Step();
        std::vector<int> rows;
        for (const auto& set : grid.rowSets())
            rows.push_back(set.PresentPosition);
        return rows;
    }

    /// Every cell shows the entry of its place, where that row and column lie, or is hidden past the last entry.
    void ExpectCellsInPlace() const {
        for (const auto& set : grid.rowSets()) {
            for (int column = 0; column < std::ssize(set.ItemSet); ++column) {
                const Object& cell = *set.ItemSet[column];
                const int position = set.PresentPosition * 2 + column;
                EXPECT_EQ(cell.active(), position < kEntries) << position;
                if (position < kEntries) {
                    EXPECT_EQ(cell.GetComponent<recycleCcrollItem>()->MyInfoNum, position);
                }
                EXPECT_EQ(grid.PlaceOf(cell), (Vec2{-60 + 120 * column, 400 - 120 * set.PresentPosition})) << position;
            }
        }
    }

    StepGrid& grid;
};

TEST_F(RecycledList, MovesAtMostOneRowSetAStepAndNeverAboveTheFirstRow) {
    EXPECT_EQ(grid.cells().size(), 8u);
    EXPECT_EQ(Get<ScrollView>("grid").content().height(), 900) << "the screen sizes the content, not the list";
    // The engine places a cell from the content's top left corner.
    EXPECT_EQ(grid.cells().front()->GetComponent<Rect>()->position(), (Vec2{60, -50}));
    ExpectCellsInPlace();

    struct Step {
        float offset;
        std::vector<int> rows;
        int top;
        int ground;
    };
    const Step steps[] = {
        {100, {0, 1, 2, 3}, 0, 3},                            // the top row is not yet half a pitch out of the view
        {150, {4, 1, 2, 3}, 1, 0}, {600, {4, 5, 2, 3}, 2, 1}, // a jump moves one set
        {660, {4, 5, 6, 3}, 3, 2}, // the last row holds one entry, and its second cell is hidden
        {659, {4, 5, 6, 3}, 3, 2}, // back a little: the lowest row is still in reach
        {0, {4, 5, 2, 3}, 2, 1},   // a jump to the start, one set again
        {2, {4, 5, 2, 3}, 2, 1},   {0, {4, 1, 2, 3}, 1, 0},   {2, {4, 1, 2, 3}, 1, 0},
        {0, {0, 1, 2, 3}, 0, 3},   {2, {0, 1, 2, 3}, 0, 3},   {0, {0, 1, 2, 3}, 0, 3}, // no row above the first
    };
    for (const Step& step : steps) {
        EXPECT_THAT(RowsAt(step.offset), ElementsAreArray(step.rows)) << step.offset;
        EXPECT_EQ(std::pair(grid.topSet(), grid.groundSet()), std::pair(step.top, step.ground)) << step.offset;
        ExpectCellsInPlace();
        if (step.offset == 600) {
            // A jump that ends at once leaves the others where they were.
            grid.UpdateToDo();
            EXPECT_THAT(RowsAt(600), ElementsAre(4, 5, 2, 3));
        }
    }
}

TEST_F(RecycledList, MovesOwnedEntriesForwardInOrderAndAppendsAStartedOnesEntries) {
    grid.MoveFirstNum(3);
    EXPECT_THAT(grid.order(), ElementsAre(3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    grid.MoveFirstNum(0);
    grid.MoveFirstNum(12);
    EXPECT_EQ(grid.siblingCount(), 2);
    EXPECT_THAT(grid.order(), ElementsAre(3, 12, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11));
    grid.ResetShowItem();
    EXPECT_EQ(grid.rowSets()[0].ItemSet[1]->GetComponent<recycleCcrollItem>()->MyInfoNum, 12);

    grid.SetItemMax(2);
    EXPECT_THAT(grid.order(), ElementsAre(3, 12));
    EXPECT_EQ(grid.entryAt(13), 0) << "the entries are appended to the order";
    EXPECT_EQ(grid.entryAt(14), 1);
}

TEST_F(RecycledList, ASwapRefillsItsSecondPositionsCellFirstAndStopsAtOneNotOnScreen) {
    const auto shown = [&](int position) {
        return grid.rowSets()[position / 2].ItemSet[position % 2]->GetComponent<recycleCcrollItem>()->MyInfoNum;
    };
    grid.ChangeEachAther(0, 7);
    EXPECT_EQ(std::pair(shown(0), shown(7)), std::pair(7, 0));
    grid.ChangeEachAther(11, 1);
    EXPECT_EQ(std::pair(grid.entryAt(1), shown(1)), std::pair(11, 11)) << "the second position's cell is on screen";
    grid.ChangeEachAther(3, 10);
    EXPECT_EQ(std::pair(grid.entryAt(3), shown(3)), std::pair(10, 3)) << "the second position's cell is not";
}

} // namespace
} // namespace corvane
