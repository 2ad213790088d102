/*
 * Shows a promotion with pictures and names of the ranks, and on OK hands over to the key news
 * parked in the room screen and has the main page set up its experience display again.
 */
#include "lobby/rewards/popup_rank_up_ui.h"

#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/main_page/experience_ui.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/rank_name.h"
#include "lobby/room/lobby_enter_room_ui.h"

namespace corvane {

REGISTER_COMPONENT(Popup_RankUPUI);

void Popup_RankUPUI::OnCreate() {
    UIBase::OnCreate();
    Bind(bRankImage, "bRankImage");
    Bind(aRankImage, "aRankImage");
    Bind(beforeText, "beforeText");
    Bind(afterText, "afterText");
    Bind(rankText, "rankText");
    BindClick("okButton", &Popup_RankUPUI::OnClick_OK);
}

void Popup_RankUPUI::Init(int before_rank, int after_rank) {
    bRankImage->SetSprite(GetImage(before_rank, kRankImage, kLargeRank));
    aRankImage->SetSprite(GetImage(after_rank, kRankImage, kLargeRank));
    // The pictures are already set here, but beforeText and afterText stay as they were.
    if (after_rank <= 0) {
        rankText->SetText(rank);
        return;
    }
    const std::string name = RankName(after_rank);
    if (after_rank < 5)
        rank = name;
    beforeText->SetText(RankName(after_rank - 1));
    afterText->SetText(name);
    rankText->SetText(name);
}

void Popup_RankUPUI::OnClick_OK() {
    // Closing comes first, because ShowParked parks the keys again if it still finds this popup
    // open.
    OnClose();
    if (auto* room = UIManager::IfOpen<Lobby_EnterRoomUI>())
        room->gameResultInfo.ShowParked();
    if (auto* mainPage = UIManager::FindUI<Lobby_MainUI>())
        mainPage->ExpUI->Init();
}

} // namespace corvane
