/*
 * Resolves emblems and titles from their tables and the account, draws one of either in a cell and
 * keeps the recycled list of them. The list reads the table's ids into ids_ and, for each cell it
 * fills, looks up the id through entryAt, so reordering moves entries while ids_ stays in table
 * order. A touch goes from the cell to EmbleUI, and TouchCheck tells the cells which id was
 * touched. FirstSet has to run before HasCheck or GetItemInfo, which index ids_.
 */
#include "items/emblems/item_emblem.h"

#include "engine/core/strings.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "foundation/texts/language_manager.h"
#include "items/emblems/emble_ui.h"

#include <algorithm>

namespace corvane {

REGISTER_COMPONENT(Item_Emblem);
REGISTER_COMPONENT(Emblem_RecycleScrollView);
REGISTER_COMPONENT(Title_RecycleScrollView);

CSVList Badges::TableOf(EmblemType type) {
    return type == EmblemType::Emblem ? CSVList::EmblemList : CSVList::TitleList;
}

SpritePtr Badges::PictureOf(EmblemType type, int id) {
    return UIBase::GetImage(id, type == EmblemType::Emblem ? UIBase::kEmblemImage : UIBase::kTitleImage);
}

bool Badges::IsOwned(EmblemType type, int id) {
    return type == EmblemType::Emblem ? std::ranges::count(MyAccount().qv_emblem, id, &QV_EMBLEM::define_id) > 0
                                      : std::ranges::count(MyAccount().qv_title, id, &QV_TITLE::define_id) > 0;
}

std::string Badges::NameOf(EmblemType type, int id) {
    const CsvRow* row = CSVManager::FindRow(TableOf(type), "ID", id);
    if (!row || row->Text("NAME").empty())
        return {};
    if (const int text = row->Int("NAME_TEXT", 0); text > 0)
        return TLanguageManager::GetText(TextId{text});
    // A row named "TITLE ROOKIE" with no text id thus gives "ROOKIE".
    return std::string{Trim(Replace(row->Text("NAME"), type == EmblemType::Emblem ? "EMBLEM" : "TITLE", ""))};
}

// Hands out the account's own field, so assigning to the result changes the choice itself.
std::int32_t& Badges::Shown(EmblemType type) {
    return type == EmblemType::Emblem ? MyAccount().current_emblem_define_id : MyAccount().current_title_define_id;
}

void Item_Emblem::Created() {
    Bind(MainImage, "MainImage");
    Bind(Lock, "Lock");
    GetComponent<Button>()->clicked.Add(this, &Item_Emblem::TuchEmblem);
}

void Item_Emblem::GetmyInfo(const UIArgs& args) {
    type = args.As<Args>()->type;
    itemCode = args.As<Args>()->id;
    // Needs type and itemCode set first, since ChekHas looks both up in the account.
    HasSet();
    const SpritePtr picture = Badges::PictureOf(type, itemCode);
    MainImage->SetSprite(picture);
    // A recycled cell may still carry the mark of the entry it showed before.
    GetComponent<Button>()->SetSelected(false);
    object().SetActive(picture != nullptr);
}

void Item_Emblem::HasSet() {
    isHas = ChekHas();
    Lock->SetActive(!isHas);
}

void Item_Emblem::TouchEmblemToDo(int num) {
    CntrollNameBx = false;
    if (itemCode != num) {
        GetComponent<Button>()->SetSelected(false);
        return;
    }
    if (isHas)
        GetComponent<Button>()->SetSelected(true);
    else
        Lock->SetActive(true);
}

void Item_Emblem::TuchEmblem() {
    UIManager::FindUI<EmbleUI>()->TouchCell(*this);
}

void BadgeRecycleScrollView::FirstSet(int infoMax) {
    for (const CsvRow& row : CSVManager::Rows(Badges::TableOf(type_))) {
        if (!row.isEmptyLine())
            ids_.push_back(row.Int("ID", 0));
    }
    // The count is capped at the ids read, so that no position reaches past ids_.
    recycleScrollView::FirstSet(std::min(infoMax, static_cast<int>(ids_.size())));
    endFirstSet = true;
    // The layer lies beside the list, in the screen that holds it.
    for (Object* scope = object().parent(); scope && !contents; scope = scope->parent()) {
        // Climbs from the list outwards, so the nearest ancestor that holds the named layer wins;
        // with none, contents stays empty and UpdateTodoSomething does nothing.
        if (Object* layer = scope->FindDescendant(fields()["contents"].AsString()))
            contents = layer->GetComponent<Rect>();
    }
}

void BadgeRecycleScrollView::UpdateTodoSomething() {
    if (contents)
        contents->SetPosition(UseScrollerView->content().position());
}

void BadgeRecycleScrollView::HasCheck() {
    for (int Mynum = sibling; Mynum < InfoMax; ++Mynum) {
        if (Badges::IsOwned(type_, ids_[entryAt(Mynum)]))
            MoveFirstNum(Mynum);
    }
    // Positions now stand for other entries, so the cells have to be filled anew.
    ResetShowItem();
}

void BadgeRecycleScrollView::TouchCheck(int num) {
    for (Object* cell : cells()) {
        if (auto* emblem = cell->GetComponent<Item_Emblem>())
            emblem->TouchEmblemToDo(num);
    }
}

void BadgeRecycleScrollView::GetItemInfo(Object& cell, int position) {
    recycleScrollView::GetItemInfo(cell, position);
    cell.GetComponent<Item_Emblem>()->GetmyInfo(UIArgs{Item_Emblem::Args{type_, ids_[entryAt(position)]}});
}

} // namespace corvane
