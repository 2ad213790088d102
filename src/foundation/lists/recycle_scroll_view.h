#pragma once

#include "engine/ui/widget_owner.h"

#include <deque>

namespace corvane {

class ScrollView;

/// A grid for a long table on a ScrollPane. It makes only the rows that fit the view and two more, and refills the one
/// that leaves at one end for the other. A subclass fills the cells.
///
/// Fields: `Item` (the name of the cell's prototype), `SellSize`, `Spzcing`, `StartPosition`, `FixedColumnCount`.
class recycleScrollView : public WidgetOwner {
public:
    /// Fills a cell for a position below `InfoMax`. An override calls this first, then shows `entryAt(position)`.
    virtual void GetItemInfo(Object& cell, int position);
    /// Follows the scroll position; the view calls it whenever it has moved.
    void UpdateToDo();
    /// Moves the entry at that position behind those that were moved before it. Position 0 stays where it is.
    void MoveFirstNum(int position);
    /// Refills every cell, after the order has changed.
    void ResetShowItem();

    int entryAt(int position) const { return ItemArrayNumList.at(position); }
    /// Hidden ones too.
    std::vector<Object*> cells() const;

protected:
    /// Builds the list, once.
    virtual void FirstSet(int infoMax);
    virtual void SetItemMax(int max);
    /// Swaps the entries at two positions.
    virtual void ChangeEachAther(int a, int b);
    /// After every scroll step.
    virtual void UpdateTodoSomething() {}

    int InfoMax = 0;
    /// How many entries have been moved to the front.
    int sibling = 0;
    Ref<ScrollView> UseScrollerView;

private:
    struct RecycleItemsSet {
        std::vector<Ref<Object>> ItemSet;
        /// The row of the list that it shows.
        int PresentPosition = 0;
    };

    void ShowItems(int rowCount);
    void ShowRow(RecycleItemsSet& set, int row);
    int columns() const;
    Vec2 pitch() const;

    /// From the highest to the lowest.
    std::deque<RecycleItemsSet> ItemBunch;
    /// The entry at each position.
    std::vector<int> ItemArrayNumList;
};

} // namespace corvane
