// The game server's answers about the month's attendance.

#include "events/attendance/attendance_item.h"
#include "events/event_page/lobby_event_page_ui.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/network_lobby.h"
#include "lobby/top_bar/lobby_top_ui.h"

namespace corvane {
namespace {

constexpr std::int32_t kClaimed = 0;

// Handles two situations with one message: the check after the lobby opens, which leaves the page
// closed, and a request to see the calendar, which fills and opens it.
void GameServer_Attendance_Info_Ack(Packet& packet) {
    const auto [attend_count, attend_today, count, reward_size] =
        packet.Read<std::int32_t, bool, std::int32_t, std::uint32_t>();
    // The first answer after the lobby opens only lights the top bar.
    if (Lobby_MainUI* mainPage = Lobby_MainUI::Instance; mainPage && mainPage->attendanceStartCheck) {
        // Cleared on first use, so the next answer goes on to the page. The rows of this packet
        // stay unread.
        mainPage->attendanceStartCheck = false;
        if (!attend_today)
            mainPage->ToDayAttendanceMessage();
        UIManager::CloseWaiting();
        return;
    }
    OrderedMap<std::int32_t, QV_ATTENDANCE_INFO> rows;
    // Each row is filed under its day, the number that a cell later sends back as its claim.
    for (const QV_ATTENDANCE_INFO& row : packet.ReadEntries<QV_ATTENDANCE_INFO>(count))
        rows.Set(row.reward_day, row);
    auto* page = UIManager::GetUI<Lobby_EventPageUI>();
    // The page gets its data before it is opened.
    page->Get_Attendance_Info(std::move(rows), attend_count, attend_today, reward_size);
    UIManager::OpenUI(eUItype::Lobby_EventPageUI);
}

void GameServer_Attendance_Check_Ack(Packet& packet) {
    // The result comes first in the packet; with any value but 0 the notice and the page stay as
    // they are.
    if (packet.Read<std::int32_t>() != kClaimed)
        return;
    const auto attend_count = packet.Read<std::int32_t>();
    if (auto* topBar = UIManager::FindUI<LobbyTopUI>())
        topBar->attendanceNoticeObj->SetActive(false);
    UIManager::GetUI<Lobby_EventPageUI>()->Get_Item(attend_count);
}

// Ties the message ids to the handlers above, which nothing else here calls.
const LobbyMessages kMessages{
    {QV_ATTENDANCE_INFO_ACK, GameServer_Attendance_Info_Ack},
    {QV_ATTENDANCE_CHECK_ACK, GameServer_Attendance_Check_Ack},
};

} // namespace
} // namespace corvane
