/*
 * Shows the rankings one tab at a time. Choosing a tab asks for the player's own place; its answer
 * asks for the list, and the list's answer draws both. The current tab decides which kind is
 * requested and how the rows are drawn.
 */
#include "community/ranking/ranking_ui.h"

#include "community/ranking/ranking_item_obj.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "network/send.h"

namespace corvane {
namespace {

// Tabs count from 0 and kinds from 1, so tab 2 asks for kind 3.
RankingKind KindOfTab(int tab) {
    return RankingKind{tab + 1};
}

} // namespace

REGISTER_COMPONENT(RankingUI);

void RankingUI::OnCreate() {
    UIBase::OnCreate();
    Bind(Tabs, "Tabs");
    Bind(Modules, "Modules");
    Bind(scrollItemObj, "scrollItemObj");
    BindClicks("Tabs", &RankingUI::OnClick_Tab);
}

void RankingUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    OnClick_Tab(0);
}

void RankingUI::OnClick_Tab(int index) {
    curTabIdx = index;
    const auto chosen = static_cast<std::size_t>(index);
    // `Modules` must have a page for each tab in the same order, as one index serves both.
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        Tabs[i]->SetSelected(i == chosen);
        Modules[i]->SetActive(i == chosen);
    }
    curViewTr = Modules[chosen]->GetComponentInChildren<ScrollView>();
    curMyTr = Modules[chosen]->Find("myRankingTr");
    curViewTr->ScrollToStart();
    StartRoutine(DelayReq());
}

Routine RankingUI::DelayReq() {
    SendMyRankingReq();
    co_await NextFrame();
}

void RankingUI::SendMyRankingReq() const {
    // Stays open across both requests; `CreateItemObj` closes it.
    UIManager::OpenWaiting();
    SendToGameServer(QV_PLATFORM_MY_RANKING_LIST_REQ, I32(KindOfTab(curTabIdx)));
}

void RankingUI::SendRankingListReq() const {
    SendToGameServer(QV_PLATFORM_RANKING_LIST_REQ, I32(KindOfTab(curTabIdx)));
}

void RankingUI::ContentClear() {
    // Rows are hidden and kept for `ShowRow` to use again.
    for (Object* row : curViewTr->content().object().children())
        row->SetActive(false);
}

void RankingUI::CreateItemObj() {
    UIManager::CloseWaiting();
    // Until a tab has been chosen there is no list to draw into.
    if (!curViewTr)
        return;
    ContentClear();
    Object& list = curViewTr->content().object();
    ShowRow(*curMyTr, 0, myRanking, true);
    int index = 0;
    for (const RankingData& item : rankingList)
        ShowRow(list, index++, item, false);
}

void RankingUI::ShowRow(Object& list, int index, const RankingData& item, bool isMine) {
    // After 100 rows, a list of 30 refills the first 30 and leaves 70 hidden; cells are cloned
    // only past the existing children.
    Object& row = list.child(index) ? *list.child(index) : CloneCell(*scrollItemObj, list);
    row.SetActive(true);
    row.GetComponent<RankingItemObj>()->SetData(item, KindOfTab(curTabIdx), isMine);
}

} // namespace corvane
