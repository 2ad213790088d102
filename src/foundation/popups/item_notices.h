#pragma once

#include "engine/ui/widget_owner.h"

namespace corvane {

class Text;

/// One line of the notice board, as high as its text needs.
class Item_Notices final : public WidgetOwner {
public:
    void settext(std::string_view text, float indent);

private:
    void Created() override;

    Ref<Text> noticetext;
};

} // namespace corvane
