#pragma once

#include "foundation/screens/ui_base.h"
#include "network/wire/social_messages.h"

namespace corvane {

/// One row of a ranking; it leads to that player's profile.
class RankingItemObj final : public WidgetOwner {
public:
    void SetData(const RankingData& item, RankingKind kind, bool isMine);

private:
    /// Once; an answer may fill the row after the screen was closed.
    void BindWidgets();
    void ShowNumbers(const RankingData& item, RankingKind kind);
    /// Asks for the row's profile.
    void OnClick_Obj();

    /// The ordinary one, the first three places, and the player's own.
    std::vector<Ref<Object>> bg;
    /// The numbers of each kind of ranking.
    std::vector<Ref<Object>> typeToggle;
    Ref<Text> uiRank;
    Ref<Image> countryImg;
    Ref<Image> rankImg;
    Ref<Text> uiCodeName;
    Ref<Text> uiClanName;
};

} // namespace corvane
