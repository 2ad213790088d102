#pragma once

#include "foundation/screens/ui_base.h"
#include "network/wire/social_messages.h"

namespace corvane {

/// The best players by points, by wins and by kills, under the player's own place.
class RankingUI final : public UIBase {
public:
    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;

    void OnClick_Tab(int index);
    void SendMyRankingReq() const;
    void SendRankingListReq() const;
    void SendRankingList() const { SendRankingListReq(); }
    /// Draws `myRanking` and `rankingList` for the current tab.
    void CreateItemObj();
    void InitTab() { CreateItemObj(); }

    RankingData myRanking;
    std::vector<RankingData> rankingList;

private:
    void ShowRow(Object& list, int index, const RankingData& item, bool isMine);
    void ContentClear();
    /// Asks for the player's own place, and lets a frame go by.
    Routine DelayReq();

    std::vector<Ref<Button>> Tabs;
    /// Each tab's page, which holds its list and the place of the own row.
    std::vector<Ref<Object>> Modules;
    Ref<Object> scrollItemObj;
    int curTabIdx = 0;
    Ref<ScrollView> curViewTr;
    Ref<Object> curMyTr;
};

} // namespace corvane
