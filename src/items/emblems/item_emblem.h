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

    void GetmyInfo(const UIArgs& args) override;
    void TuchEmblem();

    EmblemType type = EmblemType::Emblem;
    int itemCode = 0;
    bool isHas = false;

private:
    void Created() override;

    Ref<Image> MainImage;
    Ref<Object> Lock;
};

/// The recycled list of all emblems or all titles.
class Emblem_RecycleScrollView final : public recycleScrollView {
public:
    /// Builds the list on first use, and moves the owned entries to its front.
    void Arrange(EmblemType type);
    void GetItemInfo(Object& cell, int position) override;

private:
    EmblemType type_ = EmblemType::Emblem;
    /// The table's ids in its order.
    std::vector<int> ids_;
};

} // namespace corvane
