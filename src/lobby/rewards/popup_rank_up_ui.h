#pragma once

#include <string>

#include "foundation/screens/ui_base.h"

namespace corvane {

/// Congratulates the player on a promotion.
class Popup_RankUPUI final : public UIBase {
public:
    void OnCreate() override;
    void Init(int before_rank, int after_rank);
    void OnClick_OK();

private:
    Ref<Image> bRankImage;
    Ref<Image> aRankImage;
    Ref<Text> beforeText;
    Ref<Text> afterText;
    Ref<Text> rankText;
    /// The name of the last low rank reached, shown again when a promotion names no rank.
    std::string rank;
};

} // namespace corvane
