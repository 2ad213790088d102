/*
 * Answers the requests to list, enter and leave channels and to list the users of one. A handler
 * replies to the asking player and leaves the change of channel to the server. The notices to the
 * others hang on the `enteredChannel` and `leavingChannel` routes instead of on the handlers. The
 * functions after the anonymous namespace build the view of a player and the groups around it from
 * the server's list of players in a channel.
 */
#include "server/features/channels.h"

#include "server/feature.h"

#include <fmt/format.h>

namespace corvane::server {
namespace {

// An account without a main character, or whose army has no row in the Force table, counts as not
// a woman.
bool PlaysAWoman(Account& account) {
    const QV_CHARACTER* character = account.mainCharacter();
    const CsvRow* force = character ? FindRow("Force", "DEFINEID", character->army) : nullptr;
    return force && force->Int("GIRL", 0) != 0;
}

void ListChannels(Player& player, Packet&) {
    std::vector<QV_CHANNEL> list;
    for (const Channel& channel : player.gameServer.channels) {
        list.push_back({.channel_name = fmt::format("Channel {}", channel.number),
                        .current_user_count = static_cast<std::uint16_t>(player.server.PlayersIn(&channel).size()),
                        .max_user_count = channel.capacity,
                        .channel_type = channel.type});
    }
    player.Send(QV_CHANNELLIST_ACK, Counted<std::uint8_t>(list));
}

// Entry needs a nickname, a place below the capacity and, for a clan channel, at least the regular
// grade. With a capacity of 100, the hundredth player gets in and the next is refused.
bool MayEnter(const Player& player, const Channel& channel) {
    const bool isClanMember = player.account.clanGrade >= GradeInClan::GRADE_REGULAR;
    return !player.nickname().empty() && player.server.PlayersIn(&channel).size() < channel.capacity &&
           (channel.type != CHANNEL_TYPE::CT_CLAN_CHANNEL || isClanMember);
}

void EnterChannel(Player& player, Packet& packet) {
    const auto number = packet.Read<std::uint8_t>();
    const Channel* channel = player.gameServer.FindChannel(number);
    const bool admitted = channel && MayEnter(player, *channel);
    // The answer goes out before the move, so the client has it ahead of anything that entering
    // sends. An unknown number is echoed with the type Unknown.
    player.Send(QV_ENTERCHANNEL_ACK, I32(number), I32(channel ? channel->type : CHANNEL_TYPE::Unknown), admitted);
    if (admitted)
        player.server.EnterChannel(player, *channel);
}

void LeaveChannel(Player& player, Packet&) {
    player.server.LeaveChannel(player);
    player.Send(QV_LEAVECHANNEL_ACK);
}

void ListUsers(Player& player, Packet& packet) {
    // The number is only echoed in the answer; the list comes from the channel the player is in.
    const auto [channelNumber, withRoomIds] = packet.Read<std::uint8_t, bool>();
    std::vector<Player*> present = player.server.PlayersIn(player.channel());
    // The short form is for choosing whom to invite.
    if (!withRoomIds)
        std::erase(present, &player);
    PacketWriter entries;
    for (Player* other : present) {
        const QV_CHANNELUSER user = ChannelUserOf(*other);
        entries.Write(QV_CHANNELUSER::ListHead(user), QV_CHANNELUSER::ListRest(user, withRoomIds));
    }
    player.Send(QV_USERLISTINCHANNEL_ACK, U16(channelNumber), U16(present.size()), entries.bytes());
}

void AnnounceArrival(Player& player) {
    const QV_CHANNELUSER user = ChannelUserOf(player);
    for (Player* other : OthersInChannelOf(player))
        other->Notify(QV_ENTERCHANNEL_NOTICE, QV_CHANNELUSER::EnterNotice(user));
}

// Has to run while the player still belongs to the channel, since `OthersInChannelOf` reads it
// from the player.
void AnnounceDeparture(Player& player) {
    for (Player* other : OthersInChannelOf(player))
        other->Notify(QV_LEAVECHANNEL_NOTICE, player.id);
}

const Feature kChannels("channels", [](Routes& routes) {
    routes.player.On(QV_CHANNELLIST_REQ, ListChannels);
    routes.player.On(QV_ENTERCHANNEL_REQ, EnterChannel);
    routes.player.On(QV_LEAVECHANNEL_REQ, LeaveChannel);
    routes.player.On(QV_USERLISTINCHANNEL_REQ, ListUsers);
    routes.enteredChannel.Add(AnnounceArrival);
    routes.leavingChannel.Add(AnnounceDeparture);
});

} // namespace

QV_CHANNELUSER ChannelUserOf(Player& player) {
    Account& account = player.account;
    return {.id = player.id,
            .nickname = account.nickname,
            .color_codename = account.nicknameColor,
            .woman = PlaysAWoman(account),
            .room_id = player.roomId,
            .emblem_id = account.mainEmblem,
            .title_id = account.mainTitle,
            .emblem_effect = account.emblemEffect()};
}

std::vector<Player*> OthersInChannelOf(const Player& player) {
    std::vector<Player*> others = player.server.PlayersIn(player.channel());
    std::erase(others, &player);
    return others;
}

std::vector<Player*> PlayersInRoomOf(const Player& player) {
    std::vector<Player*> members = player.server.PlayersIn(player.channel());
    // Room 0 means no room. Without the first test, a player outside a room would be grouped with
    // everybody else in the channel who has none.
    std::erase_if(members, [&](const Player* other) { return player.roomId == 0 || other->roomId != player.roomId; });
    return members;
}

} // namespace corvane::server
