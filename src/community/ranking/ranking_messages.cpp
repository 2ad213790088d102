// The two answers that fill a tab of the rankings: the player's own row, and then the list.

#include "community/ranking/ranking_ui.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"

namespace corvane {
namespace {

RankingData ReadRow(Packet& packet, RankingKind kind) {
    RankingData row;
    packet.Read(RankingData::Form(row, kind));
    return row;
}

void GameServer_Platform_MyRanking_Ack(Packet& packet) {
    packet.Skip<std::uint16_t>();
    const RankingKind kind{packet.Read<std::int32_t>()};
    RankingUI& screen = *UIManager::GetUI<RankingUI>();
    screen.myRanking = ReadRow(packet, kind);
    screen.SendRankingList();
}

void GameServer_Platform_RankingList_Ack(Packet& packet) {
    const auto count = packet.Read<std::uint16_t>();
    const RankingKind kind{packet.Read<std::int32_t>()};
    RankingUI& screen = *UIManager::GetUI<RankingUI>();
    screen.rankingList.clear();
    // An unknown kind takes no bytes, so the body's size has to bound its rows.
    packet.Repeat(std::min<std::int64_t>(count, std::ssize(packet.body())),
                  [&] { screen.rankingList.push_back(ReadRow(packet, kind)); });
    screen.InitTab();
}

const LobbyMessages kMessages{
    {QV_PLATFORM_MY_RANKING_LIST_ACK, GameServer_Platform_MyRanking_Ack},
    {QV_PLATFORM_RANKING_LIST_ACK, GameServer_Platform_RankingList_Ack},
};

} // namespace
} // namespace corvane
