#include "foundation/lists/recycle_scroll_view.h"

#include "engine/ui/scroll_view.h"
#include "foundation/lists/scroller_item.h"

#include <algorithm>
#include <numeric>

namespace corvane {
namespace {

constexpr int kSpareRows = 2;

} // namespace

REGISTER_COMPONENT(recycleCcrollItem);

int recycleScrollView::columns() const {
    return std::max(1, fields()["FixedColumnCount"].AsInt());
}

Vec2 recycleScrollView::pitch() const {
    return glm::max(Vec2{1}, fields()["SellSize"].AsVec2() + fields()["Spzcing"].AsVec2());
}

void recycleScrollView::SetItemMax(int max) {
    InfoMax = std::max(0, max);
    ItemArrayNumList.resize(InfoMax);
    std::iota(ItemArrayNumList.begin(), ItemArrayNumList.end(), 0);
}

void recycleScrollView::FirstSet(int infoMax) {
    SetItemMax(infoMax);
    UseScrollerView = GetComponent<ScrollView>();
    const int rowsInList = (InfoMax + columns() - 1) / columns();
    UseScrollerView->content().SetHeight(static_cast<float>(rowsInList) * pitch().y -
                                         fields()["StartPosition"].AsVec2().y);
    UseScrollerView->scrolled.Add(this, &recycleScrollView::UpdateToDo);
    ShowItems(static_cast<int>(rect().height() / pitch().y) + kSpareRows);
}

void recycleScrollView::ShowItems(int rowCount) {
    // A prototype lies at the root of the screen, above this list.
    const Object* prototype = nullptr;
    for (const Object* scope = &object(); scope && !prototype; scope = scope->parent())
        prototype = scope->Find(fields()["Item"].AsString());
    for (int row = 0; prototype && row < rowCount; ++row) {
        RecycleItemsSet& set = ItemBunch.emplace_back();
        for (int column = 0; column < columns(); ++column) {
            Object& cell = CloneCell(*prototype, UseScrollerView->content().object());
            cell.GetComponent<Rect>()->SetSize(fields()["SellSize"].AsVec2());
            set.ItemSet.push_back(cell);
        }
        ShowRow(set, row);
    }
}

void recycleScrollView::ShowRow(RecycleItemsSet& set, int row) {
    set.PresentPosition = row;
    const Vec2 down{1, -1};
    const Vec2 firstCenter = fields()["StartPosition"].AsVec2() + fields()["SellSize"].AsVec2() / 2.f * down;
    for (int column = 0; column < columns(); ++column) {
        Object& cell = *set.ItemSet[column];
        const int position = row * columns() + column;
        cell.GetComponent<Rect>()->SetPosition(firstCenter + Vec2{column, row} * pitch() * down);
        cell.SetActive(position < InfoMax);
        if (position < InfoMax)
            GetItemInfo(cell, position);
    }
}

void recycleScrollView::GetItemInfo(Object& cell, int position) {
    if (auto* marker = cell.GetComponent<recycleCcrollItem>())
        marker->MyInfoNum = entryAt(position);
}

void recycleScrollView::UpdateToDo() {
    const float passed = UseScrollerView->offset() + fields()["StartPosition"].AsVec2().y;
    const int firstRow = std::max(0, static_cast<int>(passed / pitch().y));
    const auto rowCount = static_cast<int>(ItemBunch.size());
    if (rowCount > 0) {
        // The sets whose rows stay in view are turned to their new places, so that only the others are refilled.
        const int shift = ((firstRow - ItemBunch.front().PresentPosition) % rowCount + rowCount) % rowCount;
        std::rotate(ItemBunch.begin(), ItemBunch.begin() + shift, ItemBunch.end());
    }
    for (int row = firstRow; RecycleItemsSet & set : ItemBunch) {
        if (set.PresentPosition != row)
            ShowRow(set, row);
        ++row;
    }
    UpdateTodoSomething();
}

void recycleScrollView::MoveFirstNum(int position) {
    if (position <= 0 || position >= InfoMax || sibling >= InfoMax)
        return;
    const auto entries = ItemArrayNumList.begin();
    if (position < sibling)
        std::swap(entries[position], entries[sibling]);
    else
        std::rotate(entries + sibling, entries + position, entries + position + 1);
    ++sibling;
}

void recycleScrollView::ResetShowItem() {
    for (RecycleItemsSet& set : ItemBunch)
        ShowRow(set, set.PresentPosition);
}

void recycleScrollView::ChangeEachAther(int a, int b) {
    if (std::min(a, b) < 0 || std::max(a, b) >= InfoMax)
        return;
    std::swap(ItemArrayNumList[a], ItemArrayNumList[b]);
    ResetShowItem();
}

std::vector<Object*> recycleScrollView::cells() const {
    std::vector<Object*> all;
    for (const RecycleItemsSet& set : ItemBunch)
        all.insert(all.end(), set.ItemSet.begin(), set.ItemSet.end());
    return all;
}

} // namespace corvane
