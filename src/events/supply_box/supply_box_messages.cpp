// The game server's answers about the supply box.

#include "events/event_page/lobby_event_page_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"
#include "network/game_net.h"
#include "network/network_box.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr TextId kSessionEnded{2023};
constexpr TextId kNoAnswer{2047};
// These two results end an answer with a message; every other value passes IsFailure as a success.
constexpr std::int32_t kSignedOut = -8;
constexpr std::int32_t kFailed = -9;
/// The server never counts this high; a higher count is read as none.
constexpr std::uint32_t kMostGoods = 30000;

Lobby_EventPageUI& Page() {
    return *UIManager::GetUI<Lobby_EventPageUI>();
}

void ShowFailure() {
    UIManager::CloseWaiting();
    UIManager::OpenTextUI(texts::kNotice, kNoAnswer);
}

/// True when the result ends the answer.
bool IsFailure(std::int32_t result) {
    // Unlike a plain failure, a lost session also hands BackToTitle to the message, since the
    // lobby cannot go on without one.
    if (result == kSignedOut) {
        UIManager::CloseWaiting();
        UIManager::OpenTextUI(texts::kNotice, kSessionEnded, TextUIType::Netwrok, BackToTitle);
        return true;
    }
    if (result == kFailed) {
        ShowFailure();
        return true;
    }
    return false;
}

// Keeps 30000 as it is and turns 30001 into 0.
std::uint32_t Counted(std::uint32_t count) {
    return count > kMostGoods ? 0 : count;
}

// Starts the loading of the supply box page: the counts are stored first, then the board and the
// full prize list are asked for, so the records are current by the time either answer is handled.
void GameServer_Supply_Coin_Key_Count_Notice(Packet& packet) {
    const auto [keys, coins] = packet.Read<std::uint32_t, std::uint32_t>();
    MyAccount().supplybox_key = Counted(keys);
    MyAccount().supplybox_coin = Counted(coins);
    SendToGameServer(QV_SUPPLYBOX_ITEM_REQ, GameNet::eventserial);
    SendToGameServer(QV_SUPPLYBOX_FULLITEM_REQ, GameNet::eventserial);
}

void GameServer_SupplyBox_Item_Ack(Packet& packet) {
    const auto result = packet.Read<std::int32_t>();
    std::vector<QV_SUPPLYBOX_ITEM_INFO> board;
    // The list is read only when the result is no failure; otherwise the board stays empty and the
    // branch below handles it.
    if (result != kSignedOut && result != kFailed)
        board = packet.ReadList<std::int32_t, QV_SUPPLYBOX_ITEM_INFO>();
    // A refresh that brings no board is over.
    if (result == kSignedOut || result == kFailed || board.empty()) {
        // The page is looked up with FindUI and tested, as a refusal should not depend on the page
        // being there.
        if (Lobby_EventPageUI* page = UIManager::FindUI<Lobby_EventPageUI>())
            page->SupplyBoxRefused(true);
        // IsFailure has a message for its own two results. What remains is a good result with an
        // empty board, which would otherwise end without a word to the player.
        if (!IsFailure(result))
            ShowFailure();
        return;
    }
    Lobby_EventPageUI& page = Page();
    // The supply box page is chosen before its board is filled in, and the prize list's answer
    // below keeps the same order.
    page.PageSetting(Lobby_EventPageUI::kSupplyBox);
    page.Get_SupplyBox_Item_Info(std::move(board));
    page.GoodsRefreshUI();
}

void GameServer_SupplyBox_Full_Item_Ack(Packet& packet) {
    // This answer carries no result code, so an empty list is the only sign of failure.
    std::vector<QV_SUPPLYBOX_FULL_ITEM_INFO> prizes = packet.ReadList<std::int32_t, QV_SUPPLYBOX_FULL_ITEM_INFO>();
    if (prizes.empty())
        return ShowFailure();
    Lobby_EventPageUI& page = Page();
    page.PageSetting(Lobby_EventPageUI::kSupplyBox);
    page.Get_SupplyBox_Full_Item_Info(std::move(prizes));
}

void GameServer_SupplyBox_Use_Ack(Packet& packet) {
    const auto result = packet.Read<std::int32_t>();
    // The page is told of a failed draw before the message opens, so that it stops waiting for a
    // prize. A lost session skips this, as its message leads back to the title.
    if (result == kFailed) {
        if (Lobby_EventPageUI* page = UIManager::FindUI<Lobby_EventPageUI>())
            page->SupplyBoxRefused(false);
    }
    if (IsFailure(result))
        return;
    // The key count follows only a good result; after a failure the stored count is left
    // untouched. The prize itself comes in a separate notice.
    MyAccount().supplybox_key = packet.Read<std::uint32_t>();
    packet.Skip<std::int16_t>();
}

void GameServer_SupplyBox_UpdateItemCount_Notice(Packet& packet) {
    const auto [item_id, remaining] = packet.Read<std::int32_t, std::int32_t>();
    // Passes on one item's new remaining count, so the whole list need not be asked for again.
    Page().ItemRefreshUI(item_id, remaining);
}

void GameServer_SupplyBox_Refresh_Ack(Packet& packet) {
    Page().SupplyBoxRefreshCost(packet.Read<std::int32_t>());
}

const LobbyMessages kMessages{
    {QV_SUPPLY_COIN_KEY_COUNT_NOTICE, GameServer_Supply_Coin_Key_Count_Notice},
    {QV_SUPPLYBOX_ITEM_ACK, GameServer_SupplyBox_Item_Ack},
    {QV_SUPPLYBOX_FULLITEM_ACK, GameServer_SupplyBox_Full_Item_Ack},
    {QV_SUPPLYBOX_USE_ACK, GameServer_SupplyBox_Use_Ack},
    {QV_SUUPLYBOX_UPDATEITEMCOUNT_NOTICE, GameServer_SupplyBox_UpdateItemCount_Notice},
    {QV_SUPPLYBOX_REFRESH_ACK, GameServer_SupplyBox_Refresh_Ack},
};

} // namespace
} // namespace corvane
