// The battle pass's state lists, its purchase and its reward claims.

#include "events/battle_pass/lobby_battle_pass.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr TextId kRefusedTitle{18};
constexpr TextId kRefused{2625};
constexpr std::int32_t kDone = 1;

// Both ends count: with a lowest of -2, the results -2 and -1 are refusals, while 0 and -3 are
// not.
bool IsRefusal(std::int32_t result, std::int32_t lowest) {
    return result >= lowest && result <= -1;
}

void Refuse() {
    UIManager::OpenTextUI(kRefusedTitle, kRefused);
    UIManager::CloseWaiting();
}

void GameServer_Plaform_BattlePass_Info_ACK(Packet& packet) {
    auto* screen = UIManager::GetUI<Lobby_BattlePass>();
    // This replaces the whole list, which also drops the SP rows of an earlier answer. The SP rows
    // are requested after that, so they can be appended behind the cash rows; BoughtSlots tells
    // the tracks apart by that order.
    screen->battlePassInfo = packet.ReadList<std::uint16_t, BattlePassInfo>();
    SendToGameServer(QV_PLATFORM_SP_BATTLEPASS_INFO_REQ);
}

void GameServer_Plaform_Sp_BattlePass_Info_ACK(Packet& packet) {
    auto* screen = UIManager::GetUI<Lobby_BattlePass>();
    for (BattlePassInfo& row : packet.ReadList<std::uint16_t, BattlePassInfo>())
        screen->battlePassInfo.push_back(row);
    // The screen opens with both lists in place, because OnOpen reads them for the bought marks
    // and the cells.
    UIManager::OpenUI(eUItype::Lobby_BattlePass);
}

void GameServer_Plaform_Sp_BattlePass_Buy_ACK(Packet& packet) {
    const auto result = packet.Read<std::int32_t>();
    if (result == kDone)
        UIManager::GetUI<Lobby_BattlePass>()->BuyBattlePass_ACK();
    else if (IsRefusal(result, -2))
        Refuse();
}

// The handler reads just a result code from the answer. Which reward it belongs to is what
// RequestReward noted on the screen when it sent the claim.
void GameServer_Plaform_BattlePass_Reward_ACK(Packet& packet) {
    const auto result = packet.Read<std::int32_t>();
    if (result == kDone)
        UIManager::GetUI<Lobby_BattlePass>()->BattlePass_Reward_ACK();
    else if (IsRefusal(result, -5))
        Refuse();
}

/// A claim on the pass bought with SP is answered as one on the other pass.
void GameServer_Plaform_Sp_BattlePass_Reward_ACK(Packet& packet) {
    GameServer_Plaform_BattlePass_Reward_ACK(packet);
}

const LobbyMessages kMessages{
    {QV_PLATFORM_BATTLEPASS_INFO_ACK, GameServer_Plaform_BattlePass_Info_ACK},
    {QV_PLATFORM_SP_BATTLEPASS_INFO_ACK, GameServer_Plaform_Sp_BattlePass_Info_ACK},
    {QV_PLATFORM_SP_BATTLEPASS_BUY_ACK, GameServer_Plaform_Sp_BattlePass_Buy_ACK},
    {QV_PLATFORM_BATTLEPASS_REWARD_ACK, GameServer_Plaform_BattlePass_Reward_ACK},
    {QV_PLATFORM_SP_BATTLEPASS_REWARD_ACK, GameServer_Plaform_Sp_BattlePass_Reward_ACK},
};

} // namespace
} // namespace corvane
