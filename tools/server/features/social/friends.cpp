// Friendships, the requests for them, and the news that friends get of each other.

#include "network/wire/social_messages.h"
#include "server/accounts/stored.h"
#include "server/feature.h"

namespace corvane::server {
namespace {

// Holds for both sides: Judge refuses a request when either list has reached it.
constexpr std::size_t kMostFriends = 100;

enum class Proposal : std::int32_t {
    Sent = 1,
    NoSuchPlayer = -1,
    AlreadyFriends = -2,
    AlreadyAsked = -3,
    Oneself = -4,
    ListIsFull = -5,
};

/// By the accounts' serials, which outlast a change of nickname.
struct Friendships {
    static constexpr auto kKey = "friends";
    std::vector<std::int32_t> friends;
    /// Those who wait for this account's answer.
    std::vector<std::int32_t> requests;
};
STORED_FIELDS(Friendships, friends, requests)

/// The nickname under which a player's friends last heard of that player.
struct KnownAs {
    std::string nickname;
};

Friendships& Of(Account& account) {
    return account.data.Get<Friendships>();
}

// Serials without an account are left out, so the result can be shorter than the list it came
// from. The order is kept.
std::vector<Account*> AccountsOf(Server& server, const std::vector<std::int32_t>& serials) {
    std::vector<Account*> accounts;
    for (const std::int32_t usn : serials) {
        if (Account* account = server.accounts().Find(usn))
            accounts.push_back(account);
    }
    return accounts;
}

// Reaches only a player who is signed in. The stored lists are changed apart from this, so others
// find the news when they next ask for a list.
template <class... Body>
void Tell(Server& server, const Account& account, CommandId command, const Body&... body) {
    if (Player* player = server.FindPlayer(account))
        player->Notify(command, body...);
}

// Goes by the player's own list, which is enough because friendships are entered on both sides.
template <class... Body>
void TellFriends(Player& player, CommandId command, const Body&... body) {
    for (const Account* other : AccountsOf(player.server, Of(player.account).friends))
        Tell(player.server, *other, command, body...);
}

// Account data is always filled in, but state and whereabouts only while the player is found on
// the server; otherwise they keep their defaults.
QV_Friend RecordOf(Server& server, const Account& account) {
    QV_Friend record{.nickname = account.nickname,
                     .rank = account.rank,
                     .emblem_id = account.mainEmblem,
                     .emblem_effect = account.emblemEffect(),
                     .title_id = account.mainTitle,
                     .friend_facebook_uid = account.facebookId,
                     .nCode = account.country};
    if (const Player* player = server.FindPlayer(account)) {
        record.state = kFriendOnline;
        record.server_id = static_cast<std::uint8_t>(player->gameServer.number);
        // Sent as 0 while the player is in no channel.
        record.channel_id = player->channel() ? player->channel()->number : 0;
        record.room_id = player->roomId;
    }
    return record;
}

void ListFriends(Player& player, Packet&) {
    const std::vector<Account*> friends = AccountsOf(player.server, Of(player.account).friends);
    // Entries are gathered apart because their count goes out ahead of them. It counts the
    // accounts found, not the stored serials, so that it matches the entries.
    PacketWriter entries;
    for (const Account* account : friends) {
        const QV_Friend record = RecordOf(player.server, *account);
        entries.Write(FriendForms::ListEntry(record));
    }
    player.Send(QV_MESSENGER_EX_FRIENDLIST_NOTICE, I32(friends.size()), entries.bytes());
}

void ListRequests(Player& player, Packet&) {
    const std::vector<Account*> askers = AccountsOf(player.server, Of(player.account).requests);
    PacketWriter entries;
    for (const Account* account : askers) {
        const QV_Friend record = RecordOf(player.server, *account);
        entries.Write(FriendForms::Request(record));
    }
    player.Send(QV_MESSENGER_GET_REQUEST_USER_FRIEND_LIST_ACK, U16(askers.size()), entries.bytes());
}

Account* Named(Player& player, const std::string& nickname) {
    return nickname.empty() ? nullptr : player.server.accounts().FindByNickname(nickname);
}

// The missing target comes first, since the later tests read it. Looking for a friendship in the
// asker's list alone will do, because it stands in both. The larger list decides about room: with
// 99 and 100 friends the request is refused.
Proposal Judge(Account& asker, Account* target) {
    if (!target)
        return Proposal::NoSuchPlayer;
    if (target == &asker)
        return Proposal::Oneself;
    if (std::ranges::count(Of(asker).friends, target->usn) > 0)
        return Proposal::AlreadyFriends;
    if (std::ranges::count(Of(*target).requests, asker.usn) > 0)
        return Proposal::AlreadyAsked;
    const bool isFull = std::max(Of(asker).friends.size(), Of(*target).friends.size()) >= kMostFriends;
    return isFull ? Proposal::ListIsFull : Proposal::Sent;
}

// The result goes out in two answers with the same value. Only a request that was accepted for
// sending is stored with the target, who can also find it later through ListRequests.
void Propose(Player& player, Packet& packet) {
    Account* target = Named(player, packet.ReadText());
    const Proposal result = Judge(player.account, target);
    player.Send(QV_MESSENGER_REQUEST_USER_FRIEND_ACK, I32(result));
    player.Send(QV_MESSENGER_EX_PROPOSE_FRIEND_ACK, I32(result));
    if (result != Proposal::Sent)
        return;
    Of(*target).requests.push_back(player.account.usn);
    Tell(player.server, *target, QV_MESSENGER_EX_ACCEPT_FRIEND_REQ, player.nickname());
}

// Makes one half of a friendship, so it has to be called once for each side.
void AddFriend(Server& server, Account& owner, const Account& added) {
    // If both had asked each other, this clears the request on each side as the two calls run.
    std::erase(Of(owner).requests, added.usn);
    Of(owner).friends.push_back(added.usn);
    const QV_Friend record = RecordOf(server, added);
    Tell(server, owner, QV_MESSENGER_EX_ADDFRIEND_NOTICE, FriendForms::Added(record));
}

// Takes away one half, and tells the owner only if there was something to remove.
void RemoveFriend(Server& server, Account& owner, const Account& removed) {
    if (std::erase(Of(owner).friends, removed.usn) > 0)
        Tell(server, owner, QV_MESSENGER_EX_REMOVE_FRIEND_NOTICE, removed.nickname);
}

void Answer(Player& player, Packet& packet) {
    const auto [accepts, nickname] = packet.Read<bool, std::string>();
    Account* asker = Named(player, nickname);
    // The erase is both the test for a request and its removal. It runs before `accepts` is looked
    // at, so a refusal uses up the request as well, and an answer to a request that was never made
    // does nothing.
    if (!asker || std::erase(Of(player.account).requests, asker->usn) == 0 || !accepts)
        return;
    AddFriend(player.server, player.account, *asker);
    AddFriend(player.server, *asker, player.account);
}

void Remove(Player& player, Packet& packet) {
    if (Account* other = Named(player, packet.ReadText())) {
        RemoveFriend(player.server, player.account, *other);
        RemoveFriend(player.server, *other, player.account);
    }
}

// Compares names on every tick, so whatever changes a nickname need not report it here.
void TellOfRenames(Server& server) {
    for (Player* player : server.players()) {
        std::string& known = player->state<KnownAs>().nickname;
        if (known == player->nickname())
            continue;
        // An empty name means that the player is seen for the first time: the name is noted, but
        // nobody is told.
        if (!known.empty())
            TellFriends(*player, QV_MESSENGER_EX_CODENAMECHANGE_NOTICE, U8(0), known, player->nickname());
        // Noted only after the notice, which needs the old name.
        known = player->nickname();
    }
}

const Feature kFriends("friends", [](Routes& routes) {
    routes.player.On(QV_MESSENGER_EX_MESSENGER_OPEN, ListFriends);
    routes.player.On(QV_MESSENGER_GET_REQUEST_USER_FRIEND_LIST_REQ, ListRequests);
    routes.player.On(QV_MESSENGER_EX_PROPOSE_FRIEND_REQ, Propose);
    routes.player.On(QV_MESSENGER_EX_ACCEPT_FRIEND_ACK, Answer);
    routes.player.On(QV_MESSENGER_EX_REMOVEFRIEND_REQ, Remove);
    routes.tick.Add(TellOfRenames);
    routes.reachedLobby.Add(
        [](Player& player) { TellFriends(player, QV_MESSENGER_EX_LOGIN_NOTICE, U8(0), player.nickname(), U8(0)); });
    routes.signingOut.Add(
        [](Player& player) { TellFriends(player, QV_MESSENGER_EX_LOGOUT_NOTICE, U8(0), player.nickname()); });
    routes.accountDeleted.Add([](Server& server, Account& account) {
        // The friends of the deleted account are the ones who list it, so its own list shows where
        // to remove it.
        for (Account* other : AccountsOf(server, Of(account).friends))
            RemoveFriend(server, *other, account);
    });
});

} // namespace
} // namespace corvane::server
