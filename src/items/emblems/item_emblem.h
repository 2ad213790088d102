#pragma once

#include "engine/ui/sprite.h"
#include "foundation/lists/recycle_scroll_view.h"
#include "foundation/lists/scroller_item.h"
#include "foundation/tables/csv_list.h"

namespace corvane {

class EmbleUI;
class Image;

enum class EmblemType { Emblem, Title };

/// What differs between emblems and titles.
namespace Badges {
CSVList TableOf(EmblemType type);
SpritePtr PictureOf(EmblemType type, int id);
bool IsOwned(EmblemType type, int id);
/// The name in the player's language; without a text of its own, the table's name less its "EMBLEM" or "TITLE".
/// Empty for an id that the table lacks.
std::string NameOf(EmblemType type, int id);
/// The account's choice; 0 for none.
std::int32_t& Shown(EmblemType type);
} // namespace Badges

/// One emblem or title in its list.
class Item_Emblem final : public ScrollerItem {
public:
    struct Args {
        EmblemType type = EmblemType::Emblem;
        int id = 0;
    };

    /// Where the screen puts its name box, from the cell: the emblems' cells are taller than the titles'.
    static inline const Vec2 NameBoxPositn{0, -150};
    static inline const Vec2 NameBoxPositn2{0, -100};
    /// Where the acquisition box's top edge lies, from its name box.
    static inline const Vec2 GainBoxPositon{0, -70};

    void GetmyInfo(const UIArgs& args) override;
    void TuchEmblem();
    /// After a touch on the entry num: only that cell keeps its mark of being chosen, when it is owned.
    void TouchEmblemToDo(int num);
    /// Reads from the account whether it owns the entry, and locks the cell when not.
    void HasSet();
    bool ChekHas() const { return Badges::IsOwned(type, itemCode); }

    EmblemType type = EmblemType::Emblem;
    int itemCode = 0;
    bool isHas = false;
    /// Cleared whenever a cell of the list is touched.
    bool CntrollNameBx = false;

private:
    void Created() override;

    Ref<Image> MainImage;
    Ref<Object> Lock;
};

/// The recycled list of all emblems or of all titles, owned ones first.
class BadgeRecycleScrollView : public recycleScrollView {
public:
    /// Builds the list for that many entries of the table; one that is not shown makes its cells when it first is.
    void isStart(int max, bool isShown) {
        defersCells = !isShown;
        FirstSet(max);
    }
    /// Once it is shown.
    void ShowCells() { MakeCells(); }
    void GetItemInfo(Object& cell, int position) override;
    EmblemType type() const { return type_; }
    /// Moves the entries owned since the last time to the front, from `sibling` on, and refills the cells.
    void HasCheck();
    /// Tells every cell, hidden ones too, which entry has been touched.
    void TouchCheck(int num);

    /// Whether the list has been built.
    bool endFirstSet = false;

protected:
    explicit BadgeRecycleScrollView(EmblemType type) : type_{type} {}

    void FirstSet(int infoMax) override;
    /// Moves the layer of the name boxes with the content.
    void UpdateTodoSomething() override;

private:
    EmblemType type_;
    /// The layer that follows the content, `contents`.
    Ref<Rect> contents;
    /// The table's ids in its order.
    std::vector<int> ids_;
};

class Emblem_RecycleScrollView final : public BadgeRecycleScrollView {
public:
    Emblem_RecycleScrollView() : BadgeRecycleScrollView{EmblemType::Emblem} {}
    void HasCheckEmblem() { HasCheck(); }
    void TouchEmblemCheck(int num) { TouchCheck(num); }
};

class Title_RecycleScrollView final : public BadgeRecycleScrollView {
public:
    Title_RecycleScrollView() : BadgeRecycleScrollView{EmblemType::Title} {}
    void HasCheckTitle() { HasCheck(); }
    void TouchTitleCheck(int num) { TouchCheck(num); }
};

} // namespace corvane
