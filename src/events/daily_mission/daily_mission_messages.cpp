// The game server's answers about the daily mission.

#include "events/event_page/lobby_event_page_ui.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/network_lobby.h"
#include "lobby/top_bar/lobby_top_ui.h"

namespace corvane {
namespace {

void GameServer_DailyMission_Info_Ack(Packet& packet) {
    const auto [rewarded, complete, mission, rewardId, period] =
        packet.Read<bool, bool, std::int32_t, std::int32_t, std::int32_t>();
    // The item code is one byte that nothing reads.
    packet.Skip<std::uint8_t>();
    const auto progress = packet.Read<std::int32_t>();
    auto* topBar = UIManager::IfOpen<LobbyTopUI>();
    // The first answer after the lobby opens only lights the top bar; the attendance's answer closes the waiting popup.
    if (Lobby_MainUI* mainPage = Lobby_MainUI::Instance; mainPage && mainPage->lobbyMissionCheck) {
        mainPage->lobbyMissionCheck = false;
        if (topBar && complete && !rewarded) {
            topBar->missionNoticeObj->SetActive(true);
            topBar->missionNoticeCheck = true;
        }
        return;
    }
    if (topBar)
        topBar->missionNoticeObj->SetActive(false);
    auto* page = UIManager::GetUI<Lobby_EventPageUI>();
    page->PageSetting(Lobby_EventPageUI::kDailyMission);
    page->DailyMissionInfo(rewarded, complete, mission, rewardId, period, progress);
}

void GameServer_DailyMission_Reward_Ack(Packet& packet) {
    UIManager::GetUI<Lobby_EventPageUI>()->DailyMission_Reward_Ack(packet.Read<std::int32_t>());
}

const LobbyMessages kMessages{
    {QV_DAILYMISSION_INFO_ACK, GameServer_DailyMission_Info_Ack},
    {QV_DAILYMISSION_REWARD_ACK, GameServer_DailyMission_Reward_Ack},
};

} // namespace
} // namespace corvane
