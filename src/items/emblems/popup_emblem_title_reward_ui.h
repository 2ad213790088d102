#pragma once

#include "foundation/screens/ui_base.h"
#include "items/emblems/item_emblem.h"

namespace corvane {

/// Announces a new emblem or title.
class Popup_Emblem_TItle_RewardUI final : public UIBase {
public:
    void OnCreate() override;
    /// False for one without a name, which is not to be shown.
    bool Init(EmblemType type, int id);

private:
    Ref<Text> title_text;
    Ref<Text> item_name_text;
    Ref<Text> item_result_text;
    Ref<Image> Emblem_ImageObj;
    Ref<Image> Title_ImageObj;
};

} // namespace corvane
