/*
 * Builds a fixed pool of row sets and reuses them while the view scrolls. FirstSet fills the order
 * of entries, measures the view and subscribes to scrolling; the cells are made then or later
 * through MakeCells. Each scroll step compares the outermost row sets with the edges of the view
 * and may send one to the opposite end, where its cells are placed and refilled. Cells carry entry
 * numbers, while rows and columns yield positions, and ItemArrayNumList translates a position into
 * its entry. Changing that order therefore does not change a visible cell until it is refilled.
 */
#include "foundation/lists/recycle_scroll_view.h"

#include "engine/ui/scroll_view.h"
#include "foundation/lists/scroller_item.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace corvane {
namespace {

constexpr int kSpareRows = 2;

} // namespace

REGISTER_COMPONENT(recycleCcrollItem);

Vec2 recycleScrollView::vectorField(const char* name) const {
    return fields()[name].AsVec2();
}

float recycleScrollView::contentHeight() const {
    return UseScrollerView->content().height();
}

void recycleScrollView::Place(Object& cell, Vec2 place) const {
    // Moves the origin from the content's centre to its top left corner. With content 400 wide and
    // 1000 high the centre is (200, -500), so the top middle, (0, 500) in the list's frame,
    // becomes (200, 0).
    const Vec2 centre{UseScrollerView->content().width() * 0.5f, -contentHeight() * 0.5f};
    cell.GetComponent<Rect>()->SetPosition(place + centre);
}

Vec2 recycleScrollView::PlaceOf(const Object& cell) const {
    // The exact inverse of Place, so results can be compared with the view edges, which are kept
    // in the list's frame.
    const Vec2 centre{UseScrollerView->content().width() * 0.5f, -contentHeight() * 0.5f};
    return cell.GetComponent<Rect>()->position() - centre;
}

void recycleScrollView::SetItemMax(int max) {
    // A negative count is treated as an empty list.
    InfoMax = std::max(0, max);
    for (int entry = 0; entry < InfoMax; ++entry)
        ItemArrayNumList.push_back(entry);
}

void recycleScrollView::FirstSet(int infoMax) {
    // The order must exist before any cell is made, because filling a cell looks its entry up
    // there.
    SetItemMax(infoMax);
    UseScrollerView = GetComponent<ScrollView>();
    verticalNormalizedPositionPresent = UseScrollerView->position();
    showSize = rect().height();
    // The distance that the content can travel, used to turn the scroll fraction into an offset.
    maxSize = contentHeight() - showSize;
    // The upper and lower edges of the view while the list is scrolled to its top; each step
    // shifts copies of them.
    PostStart = contentHeight() * 0.5f;
    PostEnd = PostStart - showSize;
    usePostStart = PostStart;
    usePostEnd = PostEnd;
    SellRange = vectorField("SellSize").y * 0.5f + vectorField("Spzcing").y * 0.5f;
    // A view 500 high with a row pitch of 120 gives 4 whole rows plus 2 spare, so 6 sets. The
    // lower bound of 1 keeps a zero pitch from dividing by zero.
    const int rows = static_cast<int>(showSize / std::max(1.f, SellRange * 2)) + kSpareRows;
    for (int row = 0; row < rows; ++row)
        ItemBunch.push_back({.PresentPosition = row});
    itemCount = std::max(1, fields()["FixedColumnCount"].AsInt()) * rows;
    UseScrollerView->scrolled.Add(this, &recycleScrollView::UpdateToDo);
    if (!defersCells)
        MakeCells();
}

void recycleScrollView::MakeCells() {
    // The flag is raised before the cells are made, so further calls do nothing.
    if (!std::exchange(hasCells_, true))
        ShowItems();
}

void recycleScrollView::ShowItems() {
    // A prototype lies at the root of the screen, above this list.
    const Object* prototype = nullptr;
    // Searches from this object upwards and takes the first scope in which the name is found.
    for (const Object* scope = &object(); scope && !prototype; scope = scope->parent())
        prototype = scope->Find(fields()["Item"].AsString());
    if (!prototype)
        return;
    const int columns = std::max(1, fields()["FixedColumnCount"].AsInt());
    const Vec2 start = vectorField("StartPosition");
    const Vec2 size = vectorField("SellSize");
    const Vec2 gap = vectorField("Spzcing");
    for (int n = 0; n < itemCount; ++n) {
        Object& cell = CloneCell(*prototype, UseScrollerView->content().object());
        cell.SetLocalScale(Vec3{1});
        // Cells are numbered row by row: with 3 columns, cell 7 lies in row 2, column 1.
        const int row = n / columns;
        const int column = n % columns;
        cell.GetComponent<Rect>()->SetSize(size);
        Place(cell, {start.x + static_cast<float>(column) * (size.x + gap.x),
                     contentHeight() * 0.5f + start.y - static_cast<float>(row) * (size.y + gap.y)});
        // Cells beyond the last entry are made too, but hidden, so that every row set is complete
        // when it is reused.
        if (n < InfoMax)
            GetItemInfo(cell, n);
        else
            cell.SetActive(false);
        ItemBunch[row].AddItem(cell);
    }
    TopBounch = 0;
    // The index of the last row set: 18 cells in 3 columns give 17 / 3 = 5.
    GroundSet = (itemCount - 1) / columns;
}

void recycleScrollView::RecycleItemsSet::ChangePositionItem(const recycleScrollView& list, int columns, Vec2 start,
                                                            Vec2 size, Vec2 gap, float halfSize) const {
    for (int i = 0; i < std::ssize(ItemSet); ++i) {
        Object& cell = *ItemSet[i];
        // A cell may have been hidden when its set last stood past the end of the list. The caller
        // hides it again if it still has no entry.
        if (!cell.active())
            cell.SetActive(true);
        // As i is below columns, this comes out as the set's own row and i as the column. With 3
        // columns, row 4 and i = 2, the row is 14 / 3 = 4 and the column 2.
        const int row = (i + columns * PresentPosition) / columns;
        const int column = i + columns * (PresentPosition - row);
        list.Place(cell, {start.x + size.x * static_cast<float>(column) + gap.x * static_cast<float>(column),
                          start.y - size.y * static_cast<float>(row) - gap.y * static_cast<float>(row) + halfSize});
    }
}

void recycleScrollView::GetItemInfo(Object& cell, int position) {
    // The marker keeps the entry, not the position; ChangeEachAther relies on this to find cells
    // after a swap.
    if (auto* marker = cell.GetComponent<recycleCcrollItem>())
        marker->MyInfoNum = entryAt(position);
}

void recycleScrollView::UpdateToDo() {
    // Scrolling can be reported before the cells exist, as the subscription is made in FirstSet
    // even when they are deferred.
    if (ItemBunch.empty() || ItemBunch[TopBounch].ItemSet.empty())
        return;
    const float fraction = UseScrollerView->position();
    // The fraction runs from 1 at the top to 0 at the bottom, so with 800 to travel a fraction of
    // 0.75 means 200 down.
    const float offset = (1 - fraction) * maxSize;
    usePostStart = PostStart - offset;
    usePostEnd = PostEnd - offset;
    // A falling fraction means scrolling down. The top set moves only once it lies more than half
    // a row pitch above the view; the next test mirrors this at the bottom.
    if (verticalNormalizedPositionPresent > fraction &&
        PlaceOf(*ItemBunch[TopBounch].ItemSet.front()).y > usePostStart + SellRange)
        changeItembounchPosition(true);
    if (verticalNormalizedPositionPresent < fraction &&
        PlaceOf(*ItemBunch[GroundSet].ItemSet.front()).y < usePostEnd - SellRange)
        changeItembounchPosition(false);
    // Stored only after both tests, which need the previous step's value to tell the direction.
    verticalNormalizedPositionPresent = fraction;
    UpdateTodoSomething();
}

void recycleScrollView::changeItembounchPosition(bool isTop) {
    const int columns = std::max(1, fields()["FixedColumnCount"].AsInt());
    const auto place = [&](const RecycleItemsSet& set) {
        set.ChangePositionItem(*this, columns, vectorField("StartPosition"), vectorField("SellSize"),
                               vectorField("Spzcing"), contentHeight() * 0.5f);
    };
    if (isTop) {
        RecycleItemsSet& set = ItemBunch[TopBounch];
        set.PresentPosition = ItemBunch[GroundSet].PresentPosition + 1;
        // Placing shows every cell of the set, so it must come before the loop that hides those
        // without an entry. With 3 columns and 20 entries, row 6 fills positions 18 and 19 and
        // hides the third cell.
        place(set);
        for (int j = 0; j < std::ssize(set.ItemSet); ++j) {
            const int position = set.PresentPosition * columns + j;
            if (position < InfoMax)
                GetItemInfo(*set.ItemSet[j], position);
            else
                set.ItemSet[j]->SetActive(false);
        }
        // The moved set is now the lowest, and the new highest is found by comparing places, so
        // the set must already have been placed.
        GroundSet = TopBounch;
        TopBounch = FindTopGround(true);
        return;
    }
    RecycleItemsSet& set = ItemBunch[GroundSet];
    // Row 0 is already in the top set, so there is no row above it to show.
    if (ItemBunch[TopBounch].PresentPosition - 1 < 0)
        return;
    set.PresentPosition = ItemBunch[TopBounch].PresentPosition - 1;
    place(set);
    for (int j = 0; j < std::ssize(set.ItemSet); ++j)
        GetItemInfo(*set.ItemSet[j], set.PresentPosition * columns + j);
    TopBounch = GroundSet;
    GroundSet = FindTopGround(false);
}

int recycleScrollView::FindTopGround(bool isTop) const {
    int found = 0;
    // The start value loses to any real height, so the first set with cells is taken. Without such
    // a set the result is 0.
    float best = isTop ? std::numeric_limits<float>::lowest() : std::numeric_limits<float>::max();
    for (int index = 0; index < std::ssize(ItemBunch); ++index) {
        if (ItemBunch[index].ItemSet.empty())
            continue;
        const float y = PlaceOf(*ItemBunch[index].ItemSet.front()).y;
        if (isTop ? y > best : y < best) {
            best = y;
            found = index;
        }
    }
    return found;
}

void recycleScrollView::MoveFirstNum(int Mynum) {
    const int length = static_cast<int>(ItemArrayNumList.size());
    // A position that has already been passed may not take `sibling` past the end.
    if (Mynum <= 0 || Mynum >= length || sibling >= length)
        return;
    // The swap brings the entry to the front, and the loop then walks the displaced one back to
    // its neighbours. From 0 1 2 3 4 with sibling 0, moving position 3 gives 3 1 2 0 4, then 3 1 0
    // 2 4, then 3 0 1 2 4. Only the order changes; the cells wait for ResetShowItem.
    std::swap(ItemArrayNumList[Mynum], ItemArrayNumList[sibling]);
    ++sibling;
    for (; Mynum >= sibling + 1; --Mynum)
        std::swap(ItemArrayNumList[Mynum], ItemArrayNumList[Mynum - 1]);
}

void recycleScrollView::ResetShowItem() {
    const int columns = std::max(1, fields()["FixedColumnCount"].AsInt());
    for (const RecycleItemsSet& set : ItemBunch) {
        for (int j = 0; j < std::ssize(set.ItemSet); ++j) {
            // Positions past the last entry are skipped, since looking them up in the order would
            // throw.
            if (const int position = set.PresentPosition * columns + j; position < InfoMax)
                GetItemInfo(*set.ItemSet[j], position);
        }
    }
}

void recycleScrollView::ChangeEachAther(int a, int b) {
    const int length = static_cast<int>(ItemArrayNumList.size());
    if (std::min(a, b) < 0 || std::max(a, b) >= length)
        return;
    // The cells still carry their old entries after this swap, which is why the matches below look
    // crossed. If positions 1 and 4 held entries 5 and 8, position 1 now holds 8, but the cell
    // marked 8 still stands at position 4, so it is b's cell.
    std::swap(ItemArrayNumList[a], ItemArrayNumList[b]);
    Object* cellOfA = nullptr;
    Object* cellOfB = nullptr;
    for (const RecycleItemsSet& set : ItemBunch) {
        for (const Ref<Object>& cell : set.ItemSet) {
            if (cellOfA && cellOfB)
                break;
            const auto* marker = cell->GetComponent<recycleCcrollItem>();
            if (!marker)
                return;
            if (marker->MyInfoNum == ItemArrayNumList[a])
                cellOfB = cell;
            if (marker->MyInfoNum == ItemArrayNumList[b])
                cellOfA = cell;
        }
    }
    // The cells are refilled in turn, b's first, up to one that is not on screen; that position is refilled when it
    // comes into view.
    if (!cellOfB)
        return;
    GetItemInfo(*cellOfB, b);
    if (cellOfA)
        GetItemInfo(*cellOfA, a);
}

std::vector<Object*> recycleScrollView::cells() const {
    std::vector<Object*> all;
    // The cells come in the order of the row sets in the pool, which differs from their order on
    // screen once a set has moved.
    for (const RecycleItemsSet& set : ItemBunch)
        all.insert(all.end(), set.ItemSet.begin(), set.ItemSet.end());
    return all;
}

} // namespace corvane
