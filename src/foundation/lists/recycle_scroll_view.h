#pragma once

#include "engine/ui/widget_owner.h"

#include <vector>

namespace corvane {

class ScrollView;

/// A grid for a long table on a ScrollPane. It makes only the rows that fit the view and two more, and as the view
/// scrolls it moves the row set that has left the view to the other end and refills it. A subclass fills the cells.
///
/// Fields: `Item` (the name of the cell's prototype), `SellSize`, `Spzcing`, `StartPosition` (x from the content's
/// centre, y from its top edge) and `FixedColumnCount`. The screen gives the content a height that holds every row.
///
/// Places are worked out in the list's own frame: y up from the content's centre. Only `Place` and `PlaceOf` speak
/// the engine's, which leads from the content's top left corner.
class recycleScrollView : public WidgetOwner {
public:
    /// The cells of one row, and the row of the list that they show.
    struct RecycleItemsSet {
        std::vector<Ref<Object>> ItemSet;
        int PresentPosition = 0;

        void AddItem(Object& cell) { ItemSet.emplace_back(&cell); }
        /// Shows the cells and places them for `PresentPosition`.
        void ChangePositionItem(const recycleScrollView& list, int columns, Vec2 start, Vec2 size, Vec2 gap,
                                float halfSize) const;
    };

    /// Fills a cell for a position below `InfoMax`. An override calls this first, then shows `entryAt(position)`.
    virtual void GetItemInfo(Object& cell, int position);
    /// One scroll step: at most one row set moves, to whichever end the view is heading for.
    void UpdateToDo();
    /// Moves the entry at that position to the place `sibling`, and those between it one place on. Position 0 stays.
    void MoveFirstNum(int Mynum);
    /// Refills every cell for the position it shows, after the order has changed.
    void ResetShowItem();

    int entryAt(int position) const { return ItemArrayNumList.at(position); }
    int siblingCount() const { return sibling; }
    const std::vector<RecycleItemsSet>& rowSets() const { return ItemBunch; }
    /// The row sets now highest and lowest in the content, as indexes into `rowSets`.
    int topSet() const { return TopBounch; }
    int groundSet() const { return GroundSet; }
    /// Where a cell lies, in the list's frame.
    Vec2 PlaceOf(const Object& cell) const;
    /// Hidden ones too.
    std::vector<Object*> cells() const;

protected:
    /// Builds the list, once: its order and, unless `defersCells`, its cells.
    virtual void FirstSet(int infoMax);
    /// Makes the cells of a list built without them, once; it must be shown, so that its sizes hold.
    void MakeCells();
    /// Appends the entries 0 .. max - 1 to the order.
    virtual void SetItemMax(int max);
    /// Swaps the entries at two positions and refills their cells.
    virtual void ChangeEachAther(int a, int b);
    /// After every scroll step.
    virtual void UpdateTodoSomething() {}

    int InfoMax = 0;
    /// Set before `FirstSet` for a list that is not shown yet: its order is kept from then, and its cells wait for
    /// `MakeCells`.
    bool defersCells = false;
    /// How many entries have been moved to the front.
    int sibling = 0;
    Ref<ScrollView> UseScrollerView;

private:
    void ShowItems();
    void changeItembounchPosition(bool isTop);
    int FindTopGround(bool isTop) const;
    void Place(Object& cell, Vec2 place) const;
    float contentHeight() const;
    Vec2 vectorField(const char* name) const;

    int itemCount = 0;
    bool hasCells_ = false;
    float PostStart = 0;
    float PostEnd = 0;
    float showSize = 0;
    float maxSize = 0;
    float usePostStart = 0;
    float usePostEnd = 0;
    /// Half a row's pitch.
    float SellRange = 0;
    std::vector<RecycleItemsSet> ItemBunch;
    int TopBounch = 0;
    int GroundSet = 0;
    /// The entry at each position.
    std::vector<int> ItemArrayNumList;
    /// 1 at the top, 0 at the bottom, as the last step saw it.
    float verticalNormalizedPositionPresent = 1;
};

} // namespace corvane
