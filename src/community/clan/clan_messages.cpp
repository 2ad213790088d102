// The game server's clan answers and notices in the lobby. Each feeds the clan screen, which is made hidden when it
// is not there, so that the lists fill whether it is open or not.

#include "community/clan/clan_popups.h"
#include "community/clan/lobby_clan_ui.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"
#include "lobby/room/lobby_enter_room_ui.h"

#include <map>

namespace corvane {
namespace {

// The screen is looked up anew for each message, so no handler here holds on to it between
// packets.
LobbyClanUI& Screen() {
    return *UIManager::GetUI<LobbyClanUI>();
}

// Reads a 16-bit row count and then that many rows. The count is also left in MyClan(), where it
// stands for this answer alone and not for the whole list: an answer with 7 rows overwrites the 20
// of the one before.
template <class Row>
std::vector<Row> ReadPage(Packet& packet) {
    const auto count = packet.Read<std::uint16_t>();
    MyClan().clan_obj_list_count = count;
    return packet.ReadEntries<Row>(count);
}

void GameServer_Clan_Wanted_AdList_Ack(Packet& packet) {
    Screen().Recruit_Page(ReadPage<ClanRecuitItem>(packet));
}

void GameServer_Clan_Introduce_Ack(Packet& packet) {
    const auto introduction = packet.Read<ClanIntroduction>();
    // The popup is filled before it is opened, so that it comes up with this clan's data already
    // in place.
    UIManager::GetUI<Popup_SelectClanInfoUI>()->Init(introduction);
    UIManager::OpenUI(eUItype::Popup_SelectClanInfoUI);
}

void GameServer_Clan_OverlapName_Ack(Packet& packet) {
    Screen().CreateClan_Check_Result(packet.Read<std::int8_t>());
}

void GameServer_Clan_Create_Ack(Packet& packet) {
    Screen().CreateClan_Result(packet.Read<bool>());
}

// Overwrites the shared clan record in place, then refreshes at most one screen. IfOpen is used
// instead of Screen(), so this notice does not make the clan screen when it is missing. With both
// screens open only the clan screen is refreshed, and ClanInit takes it back to its Information
// tab.
void GameServer_Clan_Info_Notice(Packet& packet) {
    ClanData& data = MyClan();
    packet.Read(data);
    MyAccount().clan_name = data.clan_name;
    MyAccount().clan_id = data.clan_name;
    if (auto* screen = UIManager::IfOpen<LobbyClanUI>())
        screen->ClanInit();
    else if (auto* room = UIManager::IfOpen<Lobby_EnterRoomUI>())
        room->UserData_ClanChange(MyAccount().nick, data.clan_name);
}

// The result codes differ in width from answer to answer: 32 bits here and for quitting, 8 bits
// for the topic and for closing. The type given to Read is the layout of the message, so these
// types cannot be made alike.
void GameServer_Clan_Join_Ack(Packet& packet) {
    Screen().Clan_JoinAck(packet.Read<std::int32_t>());
}

void GameServer_Clan_Rank_Ack(Packet& packet) {
    Screen().Ranking_Page(packet.ReadList<std::uint16_t, ClanRankingItem>());
}

void GameServer_Clan_UserLIst_Ack(Packet& packet) {
    const auto total = packet.Read<std::uint16_t>();
    const auto count = packet.Read<std::uint16_t>();
    MyClan().clan_obj_list_count = count;
    std::vector<ClanMemberItem> rows;
    packet.Repeat(count, [&] {
        // The row is added first and filled in place. The reference holds only until the next
        // emplace_back, which may move the rows, so it is taken afresh on each pass.
        ClanMemberItem& row = rows.emplace_back();
        packet.Read(ClanForms::Member(row));
    });
    // This number stands behind the rows, so it can be read only once Repeat has consumed all of
    // them.
    const auto loggedIn = packet.Read<std::uint16_t>();
    Screen().Member_Page(std::move(rows));
    MyClan().clan_memberlist_total_count = total;
    MyClan().clan_memberlist_login_count = loggedIn;
}

void GameServer_Clan_UserList_KDA_Notice(Packet& packet) {
    Screen().Kda_Notice(packet.ReadList<std::uint16_t, ClanMemberKDAItem>());
}

void GameServer_Clan_Quit_Ack(Packet& packet) {
    Screen().Clan_QuitAck(packet.Read<std::int32_t>());
}

void GameServer_Clan_Close_Ack(Packet& packet) {
    Screen().DeleteClan_Result(packet.Read<std::uint8_t>());
}

void GameServer_Clan_Topic_Edit_Ack(Packet& packet) {
    Screen().Clan_Topic_Update_Ack(packet.Read<std::int8_t>());
}

void GameServer_Clan_FightRecord_Ack(Packet& packet) {
    Screen().Clan_FightRecord_Ack(packet.Read<ClanFightRecord>());
}

// A message without a body means that there is no record to show. This has to be tested before the
// read, which would find nothing to take.
void GameServer_Clan_Top_Record_User_Notice(Packet& packet) {
    if (!packet.IsRemainData())
        Screen().Clan_Empty_Record();
    else
        Screen().Clan_Top_Record_User_Notice(packet.Read<ClanTopRecord>());
}

void GameServer_Clan_PlayMap_Info_Notice(Packet& packet) {
    // The season count that follows the rows is not read.
    std::map<std::uint16_t, FightRecord_Mapinfo> total_mapinfo;
    // The row count is read as an argument, and therefore before the lambda reads its first row.
    packet.Repeat(packet.Read<std::uint16_t>(), [&] {
        const auto row = packet.Read<FightRecord_Mapinfo>();
        // A map that comes twice keeps the row read last. The rows are handed on in ascending
        // map_id, whatever order they came in.
        total_mapinfo.insert_or_assign(row.map_id, row);
    });
    Screen().Clan_PlayMap_Info_Notice(total_mapinfo, {});
}

void GameServer_Clan_Wantedad_Update_Ack(Packet& packet) {
    Screen().Clan_Recruit_Update_Ack(packet.Read<std::int32_t>());
}

void GameServer_Clan_Update_Base_Info_Ack(Packet& packet) {
    Screen().Change_Limitgrade_JoinKind_Result(packet.Read<std::uint8_t>());
}

void GameServer_Clan_Change_Member_Grade_Ack(Packet& packet) {
    Screen().Clan_Change_Member_Grade_Ack(packet.Read<std::int8_t>());
}

// The number is consumed and dropped. The applicants' rows come through
// GameServer_Clan_Apply_Member_List_Ack, which brings its own count.
void GameServer_Clan_Apply_MemberList_Count(Packet& packet) {
    packet.Skip<std::uint32_t>();
}

void GameServer_Clan_Apply_Member_List_Ack(Packet& packet) {
    Screen().Apply_Page(ReadPage<ClanApplyItem>(packet));
}

void GameServer_Clan_Popup_Notice(Packet& packet) {
    const auto [reason, text, kind] = packet.Read<std::uint16_t, std::string, std::uint8_t>();
    Screen().Clan_PopUp(reason, text, kind);
}

void GameServer_Clan_Invite_Ack(Packet& packet) {
    Screen().Clan_Invite_Ack_OpenPopup(packet.Read<ClanInvitation>());
}

// Second half of an invitation: only a player without a clan goes on to Clan_Invite. For one who
// has a clan already, nothing further happens here.
void GameServer_Clan_Check_Ack(Packet& packet) {
    const auto [hasClan, userId] = packet.Read<bool, std::uint16_t>();
    if (!hasClan)
        Screen().Clan_Invite(userId);
}

void GameServer_Clan_User_IDCARD_Game_Notice(Packet& packet) {
    Screen().Clan_User_IDCARD_Game_Notice(packet.Read<ClanIdCardGame>());
}

void GameServer_Clan_User_IDCARD_Game_Arms_Notice(Packet& packet) {
    Screen().Clan_User_IDCARD_Game_Arms_Notice(packet.ReadList<std::uint16_t, std::string>());
}

// Only the second of the four strings is used. Each read starts where the last one stopped, so the
// first string has to be skipped to reach the name.
void GameServer_Clan_User_IDCARD_EtcInfo_Notice(Packet& packet) {
    packet.Skip<std::string>();
    const std::string clanName = packet.ReadText();
    packet.Skip<std::string, std::string>();
    Screen().Clan_User_IDCARD_EtcInfo_Notice(clanName);
}

// Steps over two numbers and a string; the screen learns only that the message has come.
void GameServer_Clan_User_IDCARD_MatchTeam_Notice(Packet& packet) {
    packet.Skip<std::int32_t, std::int32_t, std::string>();
    Screen().Clan_User_IDCARD_MatchTeam_Notice();
}

void GameServer_Clan_User_IDCARD_ClanGameInfo_Notice(Packet& packet) {
    // The season's block follows; the card shows the clan battles of all time only.
    Screen().Clan_User_IDCARD_ClanGameInfo_Notice(packet.Read<ClanIdCardTally>());
}

// The message is nested: a group count and one byte, then for each group its own 16-bit count and
// that many entries of a string and three bytes. With 2 groups of 3 and 1 entries, four entries
// are skipped. None of it is kept, and the screen is told only that the message has come.
void GameServer_Clan_User_IDCARD_Weapon_Notice(Packet& packet) {
    const auto groups = packet.Read<std::uint16_t>();
    packet.Skip<std::uint8_t>();
    packet.Repeat(groups, [&] {
        packet.Repeat(packet.Read<std::uint16_t>(),
                      [&] { packet.Skip<std::string, std::uint8_t, std::uint8_t, std::uint8_t>(); });
    });
    Screen().Clan_User_IDCARD_Weapon_Notice();
}

// Ties each message id to its handler. The handlers have internal linkage and are named nowhere
// else, so one without a row here would not be reached. A new message needs both the function and
// its row.
const LobbyMessages kMessages{
    {QV_CLAN_WANTEDADLIST_ACK, GameServer_Clan_Wanted_AdList_Ack},
    {QV_CLAN_INTRODUCE_ACK, GameServer_Clan_Introduce_Ack},
    {QV_CLAN_OVERLAPNAME_ACK, GameServer_Clan_OverlapName_Ack},
    {QV_CLAN_CREATE_ACK, GameServer_Clan_Create_Ack},
    {QV_CLAN_INFO_NOTICE, GameServer_Clan_Info_Notice},
    {QV_CLAN_JOIN_ACK, GameServer_Clan_Join_Ack},
    {QV_CLAN_RANK_ACK, GameServer_Clan_Rank_Ack},
    {QV_CLAN_USERLIST_ACK, GameServer_Clan_UserLIst_Ack},
    {QV_CLAN_USERLIST_KDA_NOTICE, GameServer_Clan_UserList_KDA_Notice},
    {QV_CLAN_QUIT_ACK, GameServer_Clan_Quit_Ack},
    {QV_CLAN_CLOSE_ACK, GameServer_Clan_Close_Ack},
    {QV_CLAN_TOPIC_EDIT_ACK, GameServer_Clan_Topic_Edit_Ack},
    {QV_CLAN_FIGHTRECORD_ACK, GameServer_Clan_FightRecord_Ack},
    {QV_CLAN_TOP_RECORD_USER_NOTICE, GameServer_Clan_Top_Record_User_Notice},
    {QV_CLAN_PLAYMAP_INFO_NOTICE, GameServer_Clan_PlayMap_Info_Notice},
    {QV_CLAN_WANTEDAD_UPDATE_ACK, GameServer_Clan_Wantedad_Update_Ack},
    {QV_CLAN_UPDATE_BASE_INFO_ACK, GameServer_Clan_Update_Base_Info_Ack},
    {QV_CLAN_CHANGE_MEMBER_GRADE_ACK, GameServer_Clan_Change_Member_Grade_Ack},
    {QV_CLAN_APPLY_MEMBERLIST_COUNT, GameServer_Clan_Apply_MemberList_Count},
    {QV_CLAN_APPLY_MEMBER_LIST_ACK, GameServer_Clan_Apply_Member_List_Ack},
    {QV_CLAN_POPUP_NOTICE, GameServer_Clan_Popup_Notice},
    {QV_CLAN_INVITE_ACK, GameServer_Clan_Invite_Ack},
    {QV_CLAN_CHECK_ACK, GameServer_Clan_Check_Ack},
    {QV_CLAN_USER_IDCARD_GAME_NOTICE, GameServer_Clan_User_IDCARD_Game_Notice},
    {QV_CLAN_USER_IDCARD_ARMS_NOTICE, GameServer_Clan_User_IDCARD_Game_Arms_Notice},
    {QV_CLAN_USER_IDCARD_ETCINFO_NOTICE, GameServer_Clan_User_IDCARD_EtcInfo_Notice},
    {QV_CLAN_USER_IDCARD_MATCHTEAM_NOTICE, GameServer_Clan_User_IDCARD_MatchTeam_Notice},
    {QV_CLAN_USER_IDCARD_CLANGAMEINFO_NOTICE, GameServer_Clan_User_IDCARD_ClanGameInfo_Notice},
    {QV_CLAN_USER_IDCARD_WEAPON_NOTICE, GameServer_Clan_User_IDCARD_Weapon_Notice},
};

} // namespace
} // namespace corvane
