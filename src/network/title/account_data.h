#pragma once

#include "foundation/records/lobby_user_data.h"
#include "network/wire/packet.h"

// What a game server and a client tell each other when they meet. The login needs all of it, and a change of server
// some. Each reader takes the body of one notice.
namespace corvane::AccountData {

/// QV_SENDUSERDATA_REQ, once the server has accepted the connection.
void GameServer_SendUserData_Req();
/// QV_GETDBDATA_REQ, which the notices answer.
void RequestNotices();

/// Also sets the tutorial's stage.
void ReadUserData(Packet& packet, LobbyUserData& user);
void ReadClanInfo(Packet& packet, LobbyUserData& user);
void ReadLoadouts(Packet& packet, LobbyUserData& user);
void ReadVipTickets(Packet& packet, LobbyUserData& user);
void ReadPcBang(Packet& packet, LobbyUserData& user);
/// Also resumes the link for a player who signed in elsewhere.
void ReadFacebookInfo(Packet& packet, LobbyUserData& user);
void ReadEmblems(Packet& packet, LobbyUserData& user);
void ReadTitles(Packet& packet, LobbyUserData& user);
/// Adds to the web items that are there.
void ReadWebItems(Packet& packet, LobbyUserData& user);
void ReadWebItemWare(Packet& packet, LobbyUserData& user);
void ReadItems(Packet& packet, LobbyUserData& user);
void ReadCharacters(Packet& packet, LobbyUserData& user);
void ReadRecycleCoins(Packet& packet, LobbyUserData& user);

/// QV_USERLISTINCHANNEL_ACK. Its entries carry no room while the player is in one.
void ReadChannelUsers(Packet& packet, LobbyUserData& user, bool withRoomIds);

/// Gives each character copies of the items that it wears.
void DressCharacters(LobbyUserData& user);
/// Gives each loadout and each character copies of the items that it names.
void SetWareAndEquip(LobbyUserData& user);

} // namespace corvane::AccountData
