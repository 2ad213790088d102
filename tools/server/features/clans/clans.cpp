// Founding, finding, joining, running and leaving clans. The server is the authority over names, the SP a founder
// needs, the limit grades and every right of the master; the client checks few of them.

#include "server/features/clans/clans.h"

#include "engine/core/strings.h"
#include "network/wire/clan_messages.h"
#include "network/wire/clan_names.h"
#include "server/accounts/stored.h"
#include "server/feature.h"
#include "server/features/battle/match.h"
#include "server/features/battle/results.h"
#include "server/features/rooms/room.h"

#include <fmt/format.h>

namespace corvane::server {

STORED_FIELDS(ClanMembership, usn, grade)
STORED_FIELDS(ClanApplication, usn, date)
STORED_FIELDS(StoredClan, name, founded, limitGrade, joinKind, topic, advertisement, point, wins, losses, members,
              applicants)

namespace {

constexpr std::int32_t kFoundingSp = 20000;
// Tested when a player joins and again when an applicant is accepted, as the clan may have filled
// up in between.
constexpr std::size_t kMostMembers = 50;
constexpr std::size_t kAdsPerPage = 10;
constexpr std::size_t kMembersPerPage = 4;
constexpr std::size_t kApplicantsPerPage = 4;
constexpr std::size_t kRankedPerPage = 10;
// Also the last index of `kLimitRanks`, so the two have to change together.
constexpr std::uint16_t kMostLimitGrade = 4;
// Kind 0 admits a player at once; kind 1 puts the player on the list of applicants until the
// master answers.
constexpr std::uint16_t kMostJoinKind = 1;
// Counted in UTF-16 units, so a character that needs a surrogate pair takes two.
constexpr int kLongestText = 80;
// The military rank from which each limit grade admits.
constexpr std::array<std::int32_t, 5> kLimitRanks{0, 5, 8, 12, 15};

// These numbers go to the client as they are, in `Popup`.
enum class Reason : std::uint16_t { Joined = 138, Left = 139, Closed = 140, Expelled = 141, GradeChanged = 142 };
// What a master may ask of `ChangeGrade`. The first three are cast straight to `GradeInClan`, so
// their values have to match that enum.
enum class Target : std::uint16_t { Regular = 1, Step = 2, Master = 3, Expel = 4 };

// The stored form of all clans, kept as one value among the data that the accounts share.
struct Book {
    static constexpr auto kKey = "clans";
    // Pointers and references to a clan point into this vector. Founding or erasing a clan can
    // invalidate each one held at that moment.
    std::vector<StoredClan> clans;
};
STORED_FIELDS(Book, clans)

/// Who has been invited where; forgotten when the server stops.
struct Invitations {
    // Pairs of the invited account's `usn` and the clan's name, spelled as the clan stores it.
    std::vector<std::pair<std::int32_t, std::string>> pending;
};

// Month and day are padded to two digits. With an empty separator a four-digit year therefore
// gives eight digits, which `Join` turns into a number that sorts by date.
std::string DateText(std::chrono::sys_days day, std::string_view separator) {
    const std::chrono::year_month_day date{day};
    return fmt::format("{:04}{}{:02}{}{:02}", static_cast<int>(date.year()), separator,
                       static_cast<unsigned>(date.month()), separator, static_cast<unsigned>(date.day()));
}

// Ignores case, so "Wolf" and "WOLF" are one clan and cannot both be founded. Returns null if no
// clan has the name.
StoredClan* Named(Server& server, std::string_view name) {
    for (StoredClan& clan : ClanBook(server)) {
        if (ToLower(clan.name) == ToLower(name))
            return &clan;
    }
    return nullptr;
}

// Null if no member has the admin grade or if the master's account cannot be found.
Account* MasterOf(Server& server, const StoredClan& clan) {
    for (const ClanMembership& member : clan.members) {
        if (member.grade == GradeInClan::GRADE_ADMIN)
            return server.accounts().Find(member.usn);
    }
    return nullptr;
}

std::string MasterName(Server& server, const StoredClan& clan) {
    const Account* master = MasterOf(server, clan);
    return master ? master->nickname : "";
}

// The account's own grade and the clan's roster must both name it master. A null clan gives false,
// so callers can pass the result of `ClanOf` unchecked and rely on a non-null clan after true.
bool IsMaster(Server& server, const Account& account, const StoredClan* clan) {
    return clan && account.clanGrade == GradeInClan::GRADE_ADMIN && MasterOf(server, *clan) == &account;
}

// Goes through the roster as it stands at the call, and passes over members who are not online.
template <class... Body>
void TellClan(Server& server, const StoredClan& clan, CommandId command, const Body&... body) {
    for (const ClanMembership& member : clan.members) {
        if (const Account* account = server.accounts().Find(member.usn)) {
            if (Player* player = server.FindPlayer(*account))
                player->Send(command, body...);
        }
    }
}

template <class... Body>
void TellRoomOf(Player& player, CommandId command, const Body&... body) {
    if (const Room* room = RoomOf(player))
        room->TellMembers(command, body...);
}

// An account that is not online misses the notice, as nothing keeps it for later.
void Popup(Server& server, const Account& account, Reason reason, std::string_view text) {
    // Sent at once rather than held for the lobby: the title and battle scenes take these notices too.
    if (Player* player = server.FindPlayer(account))
        player->Send(QV_CLAN_POPUP_NOTICE, U16(reason), text, U8(0));
}

// Writes only the account's half of a membership; the caller has to change the clan's roster to
// match, because `ClanOf` wants both. A null clan clears the names and the grade, whatever grade
// is passed.
void SetMembership(Account& account, const StoredClan* clan, GradeInClan grade) {
    account.clanId = clan ? clan->name : "";
    account.clanName = clan ? clan->name : "";
    account.clanGrade = clan ? grade : GradeInClan::GRADE_NOCLAN;
}

// Needed when a clan ends: invitations are kept by name, so an old one would otherwise open a
// later clan of the same name.
void Forget(Server& server, const std::string& clanName) {
    std::erase_if(server.state<Invitations>().pending, [&](const auto& entry) { return entry.second == clanName; });
}

/// Makes the account a member and tells it, the clan and the room it stands in.
void Admit(Server& server, StoredClan& clan, Account& account) {
    std::erase_if(clan.applicants, [&](const ClanApplication& entry) { return entry.usn == account.usn; });
    // The newcomer joins the roster before `TellClan` runs, and so receives the notice of its own
    // arrival too.
    clan.members.push_back({.usn = account.usn, .grade = GradeInClan::GRADE_REGULAR});
    SetMembership(account, &clan, GradeInClan::GRADE_REGULAR);
    Popup(server, account, Reason::Joined, clan.name);
    Player* player = server.FindPlayer(account);
    // An accepted applicant may be offline; the clan is then told zeros for server, channel and
    // room.
    const std::uint16_t serverNumber = player ? player->gameServer.number : 0;
    const std::uint16_t channel = player && player->channel() ? player->channel()->number : 0;
    const std::uint16_t room = player ? player->roomId : 0;
    TellClan(server, clan, QV_MESSENGER_EX_ADDCLANMEMBER_NOTICE, account.nickname, U8(0), serverNumber, channel, room);
    if (player)
        TellRoomOf(*player, QV_PLATFORM_CLAN_JOIN_NOTICE, account.nickname, clan.name);
}

/// Takes the account out of its clan and tells the room it stands in.
void Release(Server& server, StoredClan& clan, Account& account) {
    // This can leave the clan without members. Erasing the empty clan is up to the caller, as
    // `Quit` and `Close` do.
    std::erase_if(clan.members, [&](const ClanMembership& member) { return member.usn == account.usn; });
    SetMembership(account, nullptr, GradeInClan::GRADE_NOCLAN);
    if (Player* player = server.FindPlayer(account))
        TellRoomOf(*player, QV_PLATFORM_CLAN_ClOSE_NOTICE, account.nickname);
}

// Serves both the name check and the founding, so the two apply the same rules. The first failing
// test decides: -2 for too little SP, -3 for the length, -5 for forbidden characters or words, -4
// for a name already taken and 0 for a good one. A founder short of SP gets -2 even if the name is
// also taken.
std::int8_t JudgeName(Server& server, const Account& account, std::string_view name) {
    const int length = Utf16Length(name);
    if (account.sp < kFoundingSp)
        return -2;
    if (length < clan_names::MIN_CLAN_NAME_LENGTH || length > clan_names::MAX_CLAN_NAME_LENGTH)
        return -3;
    if (!clan_names::ContainSpecialText(name).empty() || clan_names::ContainsHangul(name) ||
        !clan_names::ReservedWordIn(name).empty())
        return -5;
    return Named(server, name) ? -4 : 0;
}

// Pages count from 1. With 23 entries and a size of 10, page 3 starts at 20 and holds min(10, 3) =
// 3 entries; page 4 starts past the end and is empty. The span views the given vector, which has
// to outlive it.
template <class Entry>
std::span<const Entry> PageOf(const std::vector<Entry>& entries, std::uint16_t page, std::size_t size) {
    // Page 0 is read as the first page. Otherwise 0 - 1 would wrap to a huge offset and give an
    // empty page.
    if (page == 0)
        page = 1;
    const std::size_t first = (page - 1) * size;
    if (first >= entries.size())
        return {};
    return std::span(entries).subspan(first, std::min(size, entries.size() - first));
}

ClanTally TallyOf(const StoredClan& clan, std::uint32_t rank) {
    return {
        .games = clan.wins + clan.losses, .wins = clan.wins, .losses = clan.losses, .point = clan.point, .rank = rank};
}

/// 1 for the clan with the most points; names settle ties.
std::uint32_t RankOf(Server& server, const StoredClan& clan) {
    // Counts the clans that are ahead; a clan is not ahead of itself. Points of 30, 20 and 20 give
    // ranks 1, 2 and 3, the tied clan whose name sorts first taking rank 2. As names differ, so do
    // ranks.
    std::uint32_t rank = 1;
    for (const StoredClan& other : ClanBook(server)) {
        if (other.point > clan.point || (other.point == clan.point && other.name < clan.name))
            ++rank;
    }
    return rank;
}

ClanRankingItem RankingRowOf(Server& server, const StoredClan& clan) {
    return {.clanName = clan.name,
            .clanMaster = MasterName(server, clan),
            .clanMemberCnt = static_cast<std::uint32_t>(clan.members.size()),
            .clanRank = RankOf(server, clan),
            .clanPoint = clan.point,
            .clanWin = clan.wins,
            .clanLose = clan.losses};
}

void ListAds(Player& player, Packet& packet) {
    // The 32-bit field before the page has to be read to get past it, but its value plays no part.
    const auto page = std::get<1>(packet.Read<std::int32_t, std::uint16_t>());
    std::vector<ClanRecuitItem> ads;
    for (const StoredClan& clan : ClanBook(player.server))
        ads.push_back({clan.name, MasterName(player.server, clan), static_cast<std::uint32_t>(clan.members.size()),
                       clan.limitGrade, clan.joinKind});
    const auto shown = PageOf(ads, page, kAdsPerPage);
    player.Send(QV_CLAN_WANTEDADLIST_ACK, Counted<std::uint16_t>(shown));
}

void Introduce(Player& player, Packet& packet) {
    // A name that no clan has gets no answer.
    const StoredClan* clan = Named(player.server, packet.ReadText());
    if (!clan)
        return;
    std::size_t online = 0;
    for (const ClanMembership& member : clan->members) {
        if (const Account* account = player.server.accounts().Find(member.usn);
            account && player.server.FindPlayer(*account))
            ++online;
    }
    // The advertisement falls back to the topic when empty. The ratio runs from 0 to 1: with 3 of
    // 12 members online it is 0.25.
    const ClanIntroduction introduction{
        .regDate = clan->founded,
        .introduce = clan->advertisement.empty() ? clan->topic : clan->advertisement,
        .connectionRatio =
            clan->members.empty() ? 0 : static_cast<float>(online) / static_cast<float>(clan->members.size()),
        .allTime = TallyOf(*clan, RankOf(player.server, *clan)),
        .memberCount = static_cast<std::uint32_t>(clan->members.size()),
        .limitGrade = clan->limitGrade,
        .joinKind = clan->joinKind};
    player.Send(QV_CLAN_INTRODUCE_ACK, introduction);
}

void CheckName(Player& player, Packet& packet) {
    player.Send(QV_CLAN_OVERLAPNAME_ACK, I8(JudgeName(player.server, player.account, packet.ReadText())));
}

void Create(Player& player, Packet& packet) {
    const auto [name, limitGrade, joinKind] = packet.Read<std::string, std::uint16_t, std::uint16_t>();
    // Everything is judged again here, even after `CheckName`, since the name may have been taken
    // or the SP spent in the meantime. The founder must also have no clan yet.
    const bool isAllowed = JudgeName(player.server, player.account, name) == 0 &&
                           !ClanOf(player.server, player.account) && limitGrade <= kMostLimitGrade &&
                           joinKind <= kMostJoinKind;
    if (isAllowed) {
        // The reference holds until the book next changes, which is long enough for the limit
        // grade, a value `FoundClan` does not take.
        StoredClan& clan = FoundClan(player.server, player.account, name, joinKind);
        clan.limitGrade = limitGrade;
        TellRoomOf(player, QV_PLATFORM_CLAN_JOIN_NOTICE, player.nickname(), clan.name);
    }
    player.Send(QV_CLAN_CREATE_ACK, isAllowed);
}

// A player without a clan gets no answer.
void Describe(Player& player, Packet&) {
    const StoredClan* clan = ClanOf(player.server, player.account);
    if (!clan)
        return;
    const ClanData info{.clan_name = clan->name,
                        .clan_master_name = MasterName(player.server, *clan),
                        .clan_member_count = static_cast<std::uint32_t>(clan->members.size()),
                        .clan_regdate = clan->founded,
                        .clan_total_count = clan->wins + clan->losses,
                        .clan_win_count = clan->wins,
                        .clan_lose_count = clan->losses,
                        .clan_clanpoint = clan->point,
                        .clan_rank = RankOf(player.server, *clan),
                        .clan_limit_grade = clan->limitGrade,
                        .clan_joinkind = clan->joinKind,
                        .clan_topic = clan->topic};
    player.Send(QV_CLAN_INFO_NOTICE, info);
}

// Returns 0 if the player may join or apply. -1 means no such clan or no such invitation, -3 that
// the player has a clan or an open application, -2 that the clan is full, and -4 that the rank is
// too low. An invitation lifts the rank limit but not the limit on members.
std::int32_t JudgeJoin(Player& player, StoredClan* clan, bool isInvited) {
    Account& account = player.account;
    if (!clan)
        return -1;
    auto& pending = player.server.state<Invitations>().pending;
    const auto invitation = std::ranges::find(pending, std::pair{account.usn, clan->name});
    // The request itself claims to answer an invitation, so the claim has to match an entry
    // recorded by `Invite`.
    if (isInvited && invitation == pending.end())
        return -1;
    if (ClanOf(player.server, account))
        return -3;
    // An account can have one open application in the whole book, and it also bars the account
    // from accepting an invitation.
    for (const StoredClan& other : ClanBook(player.server)) {
        if (std::ranges::find(other.applicants, account.usn, &ClanApplication::usn) != other.applicants.end())
            return -3;
    }
    if (clan->members.size() >= kMostMembers)
        return -2;
    // A limit grade of 2 asks for rank 8, so rank 7 is refused. The `min` keeps a stored grade
    // above 4 from reading past the table.
    if (!isInvited && account.rank < kLimitRanks[std::min<std::size_t>(clan->limitGrade, kMostLimitGrade)])
        return -4;
    return 0;
}

void Join(Player& player, Packet& packet) {
    const auto [name, kind] = packet.Read<std::string, std::uint16_t>();
    StoredClan* clan = Named(player.server, name);
    const bool isInvited = kind == 1;
    const std::int32_t result = JudgeJoin(player, clan, isInvited);
    // 0 stands both for being admitted and for being put on the list of applicants. It is sent
    // before the notices of `Admit`.
    player.Send(QV_CLAN_JOIN_ACK, result);
    if (result != 0)
        return;
    // An invitation is used up by joining; those from other clans stay pending.
    if (isInvited)
        std::erase(player.server.state<Invitations>().pending, std::pair{player.account.usn, clan->name});
    if (isInvited || clan->joinKind == 0)
        Admit(player.server, *clan, player.account);
    else
        clan->applicants.push_back(
            {.usn = player.account.usn, .date = std::stoi(DateText(player.server.utcToday(), ""))});
}

void Rank(Player& player, Packet& packet) {
    // These fields come before the page and do not affect the list.
    packet.Skip<bool, std::uint16_t, std::uint16_t>();
    const auto page = packet.Read<std::uint16_t>();
    std::vector<ClanRankingItem> ranked;
    for (const StoredClan& clan : ClanBook(player.server))
        ranked.push_back(RankingRowOf(player.server, clan));
    // The ranks were counted over the whole book, so sorting before the cut gives pages that
    // follow on from each other.
    std::ranges::sort(ranked, std::ranges::less{}, &ClanRankingItem::clanRank);
    // Both calls return views of the same `ranked`, so begin and end belong to one range.
    std::vector<ClanRankingItem> rows(PageOf(ranked, page, kRankedPerPage).begin(),
                                      PageOf(ranked, page, kRankedPerPage).end());
    // The first row fills the head of the list, which shows the player's own clan.
    if (const StoredClan* own = ClanOf(player.server, player.account); own && page <= 1)
        rows.insert(rows.begin(), RankingRowOf(player.server, *own));
    // The first page can carry eleven rows: the player's own clan on top and ten ranked ones,
    // among which that clan may appear again with its rank.
    player.Send(QV_CLAN_RANK_ACK, Counted<std::uint16_t>(rows));
}

// Server, channel and room are filled in only for a member who is online; a channel of 0 can also
// mean one who is online but in no channel.
ClanMemberItem MemberRowOf(Server& server, const Account& account, GradeInClan grade) {
    ClanMemberItem row{.nickName = account.nickname,
                       .rank = static_cast<std::uint16_t>(account.rank),
                       .gradeInClan = static_cast<std::int16_t>(grade),
                       .country = account.country};
    if (const Player* player = server.FindPlayer(account)) {
        row.serverID = player->gameServer.number;
        row.channelID = player->channel() ? player->channel()->number : 0;
        row.roomID = player->roomId;
    }
    return row;
}

// Members whose account is not found are left out, and those without a main character count as
// zero. Negative counts are raised to 0 first, as the cast to unsigned would turn -1 into
// 4294967295.
void SendKda(Player& player, const StoredClan& clan) {
    std::vector<ClanMemberKDAItem> entries;
    for (const ClanMembership& member : clan.members) {
        if (Account* account = player.server.accounts().Find(member.usn)) {
            const QV_CHARACTER* character = account->mainCharacter();
            entries.push_back({.nickName = account->nickname,
                               .kill = character ? static_cast<std::uint32_t>(std::max(character->kill, 0)) : 0,
                               .death = character ? static_cast<std::uint32_t>(std::max(character->death, 0)) : 0});
        }
    }
    player.Send(QV_CLAN_USERLIST_KDA_NOTICE, Counted<std::uint16_t>(entries));
    // The client applies what it gathered on a notice of one entry or none.
    if (entries.size() > 1)
        player.Send(QV_CLAN_USERLIST_KDA_NOTICE, U16(0));
}

void ListMembers(Player& player, Packet& packet) {
    const auto page = packet.Read<std::uint16_t>();
    const StoredClan* clan = ClanOf(player.server, player.account);
    if (!clan) {
        // Total, rows shown and members online: the usual layout with no rows in between.
        player.Send(QV_CLAN_USERLIST_ACK, U16(0), U16(0), U16(0));
        return;
    }
    std::vector<ClanMemberItem> rows;
    std::uint16_t online = 0;
    for (const ClanMembership& member : clan->members) {
        if (const Account* account = player.server.accounts().Find(member.usn)) {
            rows.push_back(MemberRowOf(player.server, *account, member.grade));
            // Counts online members of the whole clan, not just those on the requested page.
            online += player.server.FindPlayer(*account) ? 1 : 0;
        }
    }
    const auto shown = PageOf(rows, page, kMembersPerPage);
    PacketWriter body;
    for (ClanMemberItem row : shown)
        body.Write(ClanForms::Member(row));
    player.Send(QV_CLAN_USERLIST_ACK, U16(rows.size()), U16(shown.size()), body.bytes(), online);
    // The kill figures follow a page with fewer than two rows. With four to a page, nine members
    // give pages of 4, 4 and 1, so page 3 brings them; with ten members page 3 has two rows and
    // the empty page 4 brings them.
    if (shown.size() < 2)
        SendKda(player, *clan);
}

void Quit(Player& player, Packet&) {
    StoredClan* clan = ClanOf(player.server, player.account);
    // A master can leave only as the last member, which ends the clan. With others still in it,
    // quitting would leave them without a master.
    if (!clan || (IsMaster(player.server, player.account, clan) && clan->members.size() > 1)) {
        player.Send(QV_CLAN_QUIT_ACK, I32(-1));
        return;
    }
    // Both values are taken before `Release` shrinks the roster. The name has to be a copy,
    // because erasing the clan destroys the original and leaves `clan` invalid.
    const bool wasLast = clan->members.size() == 1;
    const std::string name = clan->name;
    Release(player.server, *clan, player.account);
    if (wasLast) {
        std::erase_if(ClanBook(player.server), [&](const StoredClan& other) { return other.name == name; });
        Forget(player.server, name);
    }
    player.Send(QV_CLAN_QUIT_ACK, I32(0));
    Popup(player.server, player.account, Reason::Left, "");
}

void Close(Player& player, Packet&) {
    StoredClan* clan = ClanOf(player.server, player.account);
    // Also refuses a player without a clan, for whom `clan` is null.
    if (!IsMaster(player.server, player.account, clan)) {
        player.Send(QV_CLAN_CLOSE_ACK, U8(1));
        return;
    }
    // A copy, as the name is still needed while the clan is being erased and after that.
    const std::string name = clan->name;
    // Loops over a copy of the roster, since `Release` removes entries from the real one during
    // the loop.
    for (const ClanMembership& member : std::vector(clan->members)) {
        Account* account = player.server.accounts().Find(member.usn);
        if (!account)
            continue;
        Release(player.server, *clan, *account);
        // The master who closes the clan gets just the answer below, without a popup.
        if (account != &player.account)
            Popup(player.server, *account, Reason::Closed, name);
    }
    // Comes after the loop, because `Release` still works on the clan.
    std::erase_if(ClanBook(player.server), [&](const StoredClan& other) { return other.name == name; });
    Forget(player.server, name);
    player.Send(QV_CLAN_CLOSE_ACK, U8(0));
}

/// A master's edit of a text: refused to anyone else and beyond the length that the client allows.
bool MayWrite(Player& player, const StoredClan* clan, std::string_view text) {
    return IsMaster(player.server, player.account, clan) && Utf16Length(text) <= kLongestText;
}

void EditTopic(Player& player, Packet& packet) {
    const std::string topic = packet.ReadText();
    StoredClan* clan = ClanOf(player.server, player.account);
    const bool isAllowed = MayWrite(player, clan, topic);
    if (isAllowed)
        clan->topic = topic;
    // 0 means that the topic was changed.
    player.Send(QV_CLAN_TOPIC_EDIT_ACK, I8(isAllowed ? 0 : 1));
}

void EditAdvertisement(Player& player, Packet& packet) {
    const std::string text = packet.ReadText();
    StoredClan* clan = ClanOf(player.server, player.account);
    const bool isAllowed = MayWrite(player, clan, text);
    if (isAllowed)
        clan->advertisement = text;
    // Here 1 means success, the reverse of the answers to editing the topic and the base info.
    player.Send(QV_CLAN_WANTEDAD_UPDATE_ACK, I32(isAllowed ? 1 : 0));
}

void EditBaseInfo(Player& player, Packet& packet) {
    const auto [limitGrade, joinKind] = packet.Read<std::uint16_t, std::uint16_t>();
    StoredClan* clan = ClanOf(player.server, player.account);
    // Both values must be in range, or neither is changed.
    const bool isAllowed =
        IsMaster(player.server, player.account, clan) && limitGrade <= kMostLimitGrade && joinKind <= kMostJoinKind;
    if (isAllowed) {
        clan->limitGrade = limitGrade;
        clan->joinKind = joinKind;
    }
    player.Send(QV_CLAN_UPDATE_BASE_INFO_ACK, U8(isAllowed ? 0 : 1));
}

void SendRecord(Player& player, Packet&) {
    const StoredClan* clan = ClanOf(player.server, player.account);
    if (!clan)
        return;
    const std::uint32_t games = clan->wins + clan->losses;
    // The best of the members by kills; a clan without battles has nobody to name.
    const Account* best = nullptr;
    // Starting at 0 with a strict comparison, a member without kills is never the best, and a tie
    // goes to the one earlier in the roster.
    std::int32_t mostKills = 0;
    // 64 bits wide, so that adding up the 32-bit counts of many members cannot overflow.
    std::int64_t kills = 0;
    std::int64_t deaths = 0;
    for (const ClanMembership& member : clan->members) {
        Account* account = player.server.accounts().Find(member.usn);
        const QV_CHARACTER* character = account ? account->mainCharacter() : nullptr;
        if (!character)
            continue;
        kills += std::max(character->kill, 0);
        deaths += std::max(character->death, 0);
        if (character->kill > mostKills) {
            best = account;
            mostKills = character->kill;
        }
    }
    // Deaths count as at least 1 in the ratio, which avoids dividing by zero: 12 kills and no
    // deaths give 12.
    ClanFightRecord record;
    record.allTime = {.rank = RankOf(player.server, *clan),
                      .games = games,
                      .wins = clan->wins,
                      .losses = clan->losses,
                      .killsPerDeath =
                          static_cast<float>(kills) / static_cast<float>(std::max<std::int64_t>(deaths, 1))};
    player.Send(QV_CLAN_FIGHTRECORD_ACK, record);

    if (games == 0 || !best) {
        // Without a battle or a member with kills, the notice goes out with no body.
        player.Send(QV_CLAN_TOP_RECORD_USER_NOTICE);
        return;
    }
    ClanTopRecord top;
    // Every entry gets the same member and the same number of kills.
    top.allTime.fill({best->nickname, static_cast<std::uint32_t>(mostKills)});
    player.Send(QV_CLAN_TOP_RECORD_USER_NOTICE, top);
}

void ChangeGrade(Player& player, Packet& packet) {
    // The page and the kind of change tell the server nothing that the nickname does not.
    packet.Skip<std::uint16_t, std::uint16_t>();
    const auto [target, nickname] = packet.Read<std::uint16_t, std::string>();
    Server& server = player.server;
    StoredClan* clan = ClanOf(server, player.account);
    Account* account = server.accounts().FindByNickname(nickname);
    // The nickname can belong to any account, so the roster has to confirm that it is in this
    // clan. This stays null if the clan or the account is missing.
    ClanMembership* member = clan && account ? clan->Find(account->usn) : nullptr;
    // The master cannot pick itself, and the number is checked to be 1 to 4 before it is cast to
    // `Target`.
    const bool isAllowed = IsMaster(server, player.account, clan) && member && account != &player.account &&
                           target >= static_cast<std::uint16_t>(Target::Regular) &&
                           target <= static_cast<std::uint16_t>(Target::Expel);
    player.Send(QV_CLAN_CHANGE_MEMBER_GRADE_ACK, I8(isAllowed ? 0 : 1));
    if (!isAllowed)
        return;
    switch (static_cast<Target>(target)) {
    case Target::Expel:
        // Removes the entry that `member` points to, so `member` must not be used after this.
        Release(server, *clan, *account);
        Popup(server, *account, Reason::Expelled, clan->name);
        return;
    // Lowers the old master first, then falls through to raise the chosen member, which leaves one
    // master. Roster and account are changed together because `IsMaster` compares them.
    case Target::Master: {
        // The clan is handed over, and the old master stays on as an officer.
        clan->Find(player.account.usn)->grade = player.account.clanGrade = GradeInClan::GRADE_STEP;
        Popup(server, player.account, Reason::GradeChanged, std::to_string(static_cast<int>(GradeInClan::GRADE_STEP)));
        [[fallthrough]];
    }
    default:
        // Only 1 to 3 arrive here, as expelling has returned already. The popup carries the new
        // grade as decimal text.
        member->grade = account->clanGrade = static_cast<GradeInClan>(target);
        Popup(server, *account, Reason::GradeChanged, std::to_string(target));
        return;
    }
}

void ListApplicants(Player& player, Packet& packet) {
    const auto page = packet.Read<std::uint16_t>();
    const StoredClan* clan = ClanOf(player.server, player.account);
    std::vector<ClanApplyItem> rows;
    // Anyone but the master gets a count of 0 and an empty page instead of no answer.
    if (IsMaster(player.server, player.account, clan)) {
        for (const ClanApplication& entry : clan->applicants) {
            if (const Account* account = player.server.accounts().Find(entry.usn))
                rows.push_back(
                    {account->nickname, static_cast<std::uint16_t>(account->rank), entry.date, account->country});
        }
    }
    // The total over all pages goes first, then the requested page.
    player.Send(QV_CLAN_APPLY_MEMBERLIST_COUNT, U32(rows.size()));
    player.Send(QV_CLAN_APPLY_MEMBER_LIST_ACK, Counted<std::uint16_t>(PageOf(rows, page, kApplicantsPerPage)));
}

void AnswerApplicant(Player& player, Packet& packet) {
    const auto [nickname, answer] = packet.Read<std::string, std::uint16_t>();
    StoredClan* clan = ClanOf(player.server, player.account);
    Account* account = player.server.accounts().FindByNickname(nickname);
    if (!IsMaster(player.server, player.account, clan) || !account)
        return;
    const auto applied = std::ranges::find(clan->applicants, account->usn, &ClanApplication::usn);
    if (applied == clan->applicants.end())
        return;
    // The application is gone whatever the answer. Only 0 accepts, and only if the applicant still
    // has no clan and there is a free place; otherwise the player has to apply again.
    clan->applicants.erase(applied);
    if (answer == 0 && !ClanOf(player.server, *account) && clan->members.size() < kMostMembers)
        Admit(player.server, *clan, *account);
}

void Invite(Player& player, Packet& packet) {
    Server& server = player.server;
    const StoredClan* clan = ClanOf(server, player.account);
    Player* target = server.FindPlayer(packet.Read<std::uint16_t>());
    // Inviting takes at least the step grade and a target who is online and without a clan;
    // anything else gets no answer. Whether the clan has room is tested when the target joins.
    if (!clan || player.account.clanGrade < GradeInClan::GRADE_STEP || !target || ClanOf(server, target->account))
        return;
    auto& pending = server.state<Invitations>().pending;
    // Inviting the same player again adds no second entry, but the invitation is still sent once
    // more.
    if (std::ranges::find(pending, std::pair{target->account.usn, clan->name}) == pending.end())
        pending.emplace_back(target->account.usn, clan->name);
    const ClanInviteTally tally{
        .rank = RankOf(server, *clan), .wins = clan->wins, .losses = clan->losses, .point = clan->point};
    const ClanInvitation invitation{.inviter = player.nickname(),
                                    .clanName = clan->name,
                                    .memberCount = static_cast<std::uint32_t>(clan->members.size()),
                                    .regDate = clan->founded,
                                    .allTime = tally};
    target->Notify(QV_CLAN_INVITE_ACK, invitation);
}

void CheckClan(Player& player, Packet& packet) {
    const auto id = packet.Read<std::uint16_t>();
    const Player* target = player.server.FindPlayer(id);
    // True for a player who has a clan and also for an id that belongs to nobody online. The id is
    // sent back with it.
    player.Send(QV_CLAN_CHECK_ACK, !target || ClanOf(player.server, target->account) != nullptr, id);
}

/// 1 for a win, -1 for a loss and 0 for a draw. Rounds decide where there are rounds, and otherwise the team's kills.
int VerdictFor(const Match& match, const Fighter& fighter) {
    if (IsRoundMode(match.rules().mode))
        return match.HasWon(fighter) ? 1 : match.HasLost(fighter) ? -1 : 0;
    // Kills of the fighter's own team add and all others subtract. Teammates with 5 and 3 kills
    // against an opponent with 6 give 8 - 6 = 2, a win; seen from the opponent it is -2, a loss.
    int balance = 0;
    for (const Fighter& other : match.fighters())
        balance += other.team == fighter.team ? other.kills : -other.kills;
    return balance > 0 ? 1 : balance < 0 ? -1 : 0;
}

/// Every clan battle counts a win or a loss for the clans of its fighters; a ladder battle also moves their points.
void CreditClans(Room& room, const Match& match) {
    constexpr std::uint32_t kLadderWin = 10;
    constexpr std::uint32_t kLadderLoss = 5;
    using enum EGameModeType;
    const EGameModeType mode = match.rules().mode;
    if (mode != MODETYPE_CLAN && mode != MODETYPE_CLAN_SNIPERX && mode != MODETYPE_CLAN_LADDER)
        return;
    const bool isLadder = mode == MODETYPE_CLAN_LADDER;
    // Keeps a clan with several fighters from being credited more than once for a battle.
    std::set<std::string> credited;
    for (const Fighter& fighter : match.fighters()) {
        // A fighter who is no longer online brings the clan nothing.
        const Player* player = room.server.FindPlayer(fighter.id);
        StoredClan* clan = player ? ClanOf(room.server, player->account) : nullptr;
        const int verdict = VerdictFor(match, fighter);
        // The insertion has to stay last: a fighter with a draw or without a clan must not mark
        // anything as credited. The first fighter of a clan to get this far decides for it, even
        // if others of that clan fought on another team.
        if (!clan || verdict == 0 || !credited.insert(clan->name).second)
            continue;
        if (verdict > 0) {
            ++clan->wins;
            clan->point += isLadder ? kLadderWin : 0;
        } else {
            ++clan->losses;
            // Takes no more than the clan has, as the unsigned points would wrap below zero: 3
            // points drop to 0, 12 drop to 7.
            clan->point -= isLadder ? std::min(clan->point, kLadderLoss) : 0;
        }
    }
}

const Feature kClans("clans", [](Routes& routes) {
    routes.player.On(QV_CLAN_WANTEDADLIST_REQ, ListAds);
    routes.player.On(QV_CLAN_INTRODUCE_REQ, Introduce);
    routes.player.On(QV_CLAN_OVERLAPNAME_REQ, CheckName);
    routes.player.On(QV_CLAN_CREATE_REQ, Create);
    routes.player.On(QV_CLAN_INFO_REQ, Describe);
    routes.player.On(QV_CLAN_JOIN_REQ, Join);
    routes.player.On(QV_CLAN_RANK_REQ, Rank);
    routes.player.On(QV_CLAN_USERLIST_REQ, ListMembers);
    routes.player.On(QV_CLAN_QUIT_REQ, Quit);
    routes.player.On(QV_CLAN_CLOSE_REQ, Close);
    routes.player.On(QV_CLAN_TOPIC_EDIT_REQ, EditTopic);
    routes.player.On(QV_CLAN_FIGHT_RECORD_REQ, SendRecord);
    routes.player.On(QV_CLAN_WANTEDAD_UPDATE_REQ, EditAdvertisement);
    routes.player.On(QV_CLAN_UPDATE_BASE_INFO_REQ, EditBaseInfo);
    routes.player.On(QV_CLAN_CHANGE_MEMBER_GRADE_REQ, ChangeGrade);
    routes.player.On(QV_CLAN_APPLY_MEMBER_LIST_REQ, ListApplicants);
    routes.player.On(QV_CLAN_JOIN_ACCEPT_REQ, AnswerApplicant);
    routes.player.On(QV_CLAN_INVITE_REQ, Invite);
    routes.player.On(QV_CLAN_CHECK_REQ, CheckClan);
    routes.started.Add([](Server& server) { BattleHooks::Of(server).matchOver.Add(CreditClans); });
    // Edits the rosters directly, without the notices of `Release`. Members and applications go
    // first, so that the last step also finds a clan whose only member was deleted.
    routes.accountDeleted.Add([](Server& server, Account& account) {
        if (StoredClan* clan = ClanOf(server, account))
            std::erase_if(clan->members, [&](const ClanMembership& member) { return member.usn == account.usn; });
        for (StoredClan& clan : ClanBook(server))
            std::erase_if(clan.applicants, [&](const ClanApplication& entry) { return entry.usn == account.usn; });
        std::erase_if(ClanBook(server), [](const StoredClan& clan) { return clan.members.empty(); });
    });
});

} // namespace

// Null if the account is not a member. The pointer holds until the roster changes.
ClanMembership* StoredClan::Find(std::int32_t usn) {
    const auto member = std::ranges::find(members, usn, &ClanMembership::usn);
    return member == members.end() ? nullptr : &*member;
}

// Hands out the stored vector itself, so changes made through it are changes to the book.
std::vector<StoredClan>& ClanBook(Server& server) {
    return server.accounts().shared.Get<Book>().clans;
}

// The account's grade and clan name and the clan's roster have to agree. An account that still
// carries the name of an ended clan therefore does not become a member of a new clan with that
// name.
StoredClan* ClanOf(Server& server, const Account& account) {
    if (account.clanGrade < GradeInClan::GRADE_REGULAR)
        return nullptr;
    StoredClan* clan = Named(server, account.clanName);
    return clan && clan->Find(account.usn) ? clan : nullptr;
}

// Checks nothing, neither name, SP nor an earlier clan; the caller has to, as `Create` does.
// Adding to the book can move the other clans in memory, so pointers to them taken earlier may no
// longer hold.
StoredClan& FoundClan(Server& server, Account& master, std::string name, std::uint16_t joinKind) {
    StoredClan& clan = ClanBook(server).emplace_back();
    clan.name = std::move(name);
    clan.founded = DateText(server.utcToday(), ".");
    clan.joinKind = joinKind;
    clan.members.push_back({.usn = master.usn, .grade = GradeInClan::GRADE_ADMIN});
    SetMembership(master, &clan, GradeInClan::GRADE_ADMIN);
    return clan;
}

// Unlike `Admit`, tells nobody and leaves the clan's applicants alone. It tests neither the limit
// on members nor whether the account is already in a clan.
void AddToClan(Server& /*server*/, StoredClan& clan, Account& account, GradeInClan grade) {
    clan.members.push_back({.usn = account.usn, .grade = grade});
    SetMembership(account, &clan, grade);
}

// Takes an account instead of a player, so the card can also show a member who is offline. Without
// a main character the army and the battle counts are 0. The rank is clamped to fit the signed
// byte: 200 is sent as 127.
void PushIdCard(Player& to, Account& member) {
    const QV_CHARACTER* character = member.mainCharacter();
    ClanIdCardGame game{.rank = static_cast<std::int8_t>(std::clamp(member.rank, 0, 127)),
                        .country = static_cast<std::uint16_t>(character ? character->army : 0),
                        .mainEmblem = member.mainEmblem,
                        .mainTitle = member.mainTitle,
                        .win = character ? character->win : 0,
                        .lose = character ? character->lose : 0,
                        .kill = character ? character->kill : 0,
                        .death = character ? character->death : 0};
    std::vector<std::string> arms;
    for (const QV_ITEM& item : member.items)
        arms.push_back(item.itemcode);
    // Goes through `ClanOf` instead of the name on the account, so the card names a clan only if
    // its roster agrees.
    const StoredClan* clan = ClanOf(to.server, member);
    const std::string clanName = clan ? clan->name : "";
    to.Send(QV_CLAN_USER_IDCARD_GAME_NOTICE, game);
    to.Send(QV_CLAN_USER_IDCARD_ARMS_NOTICE, Counted<std::uint16_t>(arms));
    to.Send(QV_CLAN_USER_IDCARD_ETCINFO_NOTICE, clanName, clanName, "", "");
    // This notice and the two after it carry fixed or default values that do not depend on the
    // member.
    to.Send(QV_CLAN_USER_IDCARD_MATCHTEAM_NOTICE, I32(0), I32(0), "No Team");
    to.Send(QV_CLAN_USER_IDCARD_CLANGAMEINFO_NOTICE, ClanIdCardTally{}, ClanIdCardTally{});
    to.Send(QV_CLAN_USER_IDCARD_WEAPON_NOTICE, U16(0), U8(0));
}

} // namespace corvane::server
