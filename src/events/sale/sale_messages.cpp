// The sale list and the event page's address, and the road from them to the web view and the sale popup.

#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "events/date_key.h"
#include "events/sale/event_sale.h"
#include "events/sale/popup_event.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"
#include "network/send.h"
#include "network/web_view/web_view_manager.h"

namespace corvane {
namespace {

// These keys differ from the sale popup's, so the web page and the popup are switched off
// independently.
constexpr std::string_view kWebMayOpen = "WebItemOpenCheck";
constexpr std::string_view kWebChosenOn = "WebItemOpenDate";

/// Held by the lobby's network object, so that it ends with the lobby scene.
struct SaleState final : Component {
    EventSale sale;
};

EventSale& Sale() {
    return Network_Lobby::State<SaleState>().sale;
}

// Keeps a missing choice apart from a stored 0, because MayShowToday lets the first pass and
// blocks the second for the day.
std::optional<int> Stored(std::string_view key) {
    return Preferences::Has(key) ? std::optional{Preferences::GetInt(key)} : std::nullopt;
}

void GameServer_Platform_EventItem_List_Ack(Packet& packet) {
    std::vector<Event_Item>& list = Sale().eventItemList;
    // Each answer replaces the former list as a whole; without this, a repeated answer would add
    // its prices to the same groups again.
    list.clear();
    packet.Repeat(packet.Read<std::uint16_t>(), [&] {
        const auto [cid, discount, price, group, state] =
            packet.Read<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>();
        // A row cut off by the packet's end is left out, so no half-read offer enters the list.
        if (!packet.truncated())
            list.push_back({cid, discount, {price}, group, {state}});
    });
    // The address is asked for only once the list is stored. Its answer leads to ShowEvent, which
    // reads that list.
    SendToGameServer(QV_PLATFORM_PAGEURL_INFO_REQ);
}

void GameServer_Platform_Pageurl_Info_Ack(Packet& packet) {
    std::vector<std::string> urls;
    packet.Repeat(packet.Read<std::uint16_t>(), [&] {
        urls.push_back(packet.ReadText());
        // The number after each address is unused but must be passed over, or the next address
        // would be read from the wrong place.
        packet.Skip<std::int32_t>();
    });
    if (urls.empty())
        ShowEvent();
    else
        ShowWebView(urls.front());
}

const LobbyMessages kMessages{
    {QV_PLATFORM_DISCOUNT_ITEM_LIST_ACK, GameServer_Platform_EventItem_List_Ack},
    {QV_PLATFORM_PAGEURL_INFO_ACK, GameServer_Platform_Pageurl_Info_Ack},
};

} // namespace

void ShowWebView(const std::string& url) {
    const bool mayShow = sale::MayShowToday(Stored(kWebMayOpen), Preferences::GetInt(kWebChosenOn), TodayKey());
    UIManager& screens = UIManager::instance();
    // The flag is cleared on first use, which limits the web view to once a run. Another platform
    // or a switched-off page leaves the flag as it was and goes straight to the popup.
    if (Application::platform() == Platform::Android && mayShow && screens.isOpenWebView) {
        screens.isOpenWebView = false;
        // ShowEvent is handed over as the callback, and the return below keeps it from also
        // running at once.
        WebViewManager::Instance()->OpenWebView(url, WebViewManager::UsualMargins(), ShowEvent);
        return;
    }
    ShowEvent();
}

void ShowEvent() {
    auto* popup = UIManager::GetUI<Popup_Event>();
    // Assigned before any check, so the popup holds the newest offers even if it stays shut. One
    // that is already open is refilled without asking CheckOpen, which would overwrite the
    // player's unsaved tick.
    popup->itemIdList = sale::MergeByGroup(Sale().eventItemList);
    if (UIManager::IsOpen<Popup_Event>()) {
        popup->SetData();
    } else if (popup->CheckOpen()) {
        UIManager::OpenUI(eUItype::Popup_Event);
        popup->SetData();
    }
}

} // namespace corvane
