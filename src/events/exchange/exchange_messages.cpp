// The exchange event's calendar, its coins and what they were spent on.

#include "events/exchange/popup_exchange_event.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"

namespace corvane {
namespace {

constexpr std::int32_t kAttended = 1;
constexpr std::int8_t kExchanged = 15;
constexpr TextId kExchangeTitle{1953};
constexpr TextId kExchangeDone{3351};
constexpr TextId kExchangeFailed{1167};

Popup_ExchangeEvent& Popup() {
    return *UIManager::GetUI<Popup_ExchangeEvent>();
}

// The popup is filled before it opens. AttendanceInit builds the calendar on its first call only,
// so a later packet just opens the popup again with the days it already has.
void GameServer_Platform_Event_Attendence_Info_Ack(Packet& packet) {
    Popup().AttendanceInit(packet.ReadList<std::uint16_t, QV_EVENTATTENDANCE_INFO>());
    UIManager::OpenUI(eUItype::Popup_ExchangeEvent);
}

void GameServer_Platform_Event_Attendence_Reward_Ack(Packet& packet) {
    const auto [result, itemId] = packet.Read<std::int32_t, std::int32_t>();
    Popup_ExchangeEvent& popup = Popup();
    // Only result 1 marks a day as received. The flag below is cleared for any result, so a
    // refused claim does not leave it set.
    if (result == kAttended)
        popup.Event_Attendence_Reward_ACK(itemId);
    popup.attendanceDoubleClickCheck = false;
}

void GameServer_Platform_Event_Coin_Info_Ack(Packet& packet) {
    Popup().Exchange_Object_Info_ACK(packet.Read<std::int32_t>());
}

void GameServer_Platform_Event_Coin_Reward_Ack(Packet& packet) {
    // The gain comes first and the new total second: the total goes to the popup, which replaces
    // its balance, and the gain goes to the notice.
    const auto [gained, now] = packet.Read<std::int32_t, std::int32_t>();
    Popup().Exchange_Object_Info_ACK(now);
    // The balance is already updated here, so a grant that arrives while a notice is open loses
    // nothing but its own notice.
    if (UIManager::IsOpen<Popup_EventItemGet>())
        return;
    if (auto* notice = UIManager::OpenUI<Popup_EventItemGet>())
        notice->Init(gained);
}

void GameServer_Platform_Event_Buy_Event_Item_Ack(Packet& packet) {
    UIManager::OpenTextUI(kExchangeTitle, packet.Read<std::int8_t>() == kExchanged ? kExchangeDone : kExchangeFailed);
    // Released on failure as well as success, because OnClick_BuySocksItem ignores clicks while
    // this is set.
    Popup().buyItemDoubleClickCheck = false;
}

void GameServer_Platform_Event_Buy_EventItem_Check_Ack(Packet& packet) {
    Popup().ExchageComplete(packet.ReadList<std::uint16_t, std::int32_t>());
}

const LobbyMessages kMessages{
    {QV_PLATFORM_EVENT_ATTENDENCE_INFO_ACK, GameServer_Platform_Event_Attendence_Info_Ack},
    {QV_PLATFORM_EVENT_ATTENDENCE_REWARD_ACK, GameServer_Platform_Event_Attendence_Reward_Ack},
    {QV_PLATFORM_EVENT_COIN_INFO_ACK, GameServer_Platform_Event_Coin_Info_Ack},
    {QV_PLATFORM_EVENT_COIN_REWARD_ACK, GameServer_Platform_Event_Coin_Reward_Ack},
    {QV_PLATFORM_EVENT_BUY_ITEM_ACK, GameServer_Platform_Event_Buy_Event_Item_Ack},
    {QV_PLATFORM_EVENT_BUYITEM_CHECK_ACK, GameServer_Platform_Event_Buy_EventItem_Check_Ack},
};

} // namespace
} // namespace corvane
