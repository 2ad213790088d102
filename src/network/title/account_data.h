#pragma once

#include "foundation/records/lobby_user_data.h"
#include "network/wire/packet.h"

// What a game server and a client tell each other when they meet. The login needs all of it, and a change of server
// some. Each reader takes the body of one notice; those that only read are named for the notice's handler.
namespace corvane::AccountData {

/// QV_SENDUSERDATA_REQ, once the server has accepted the connection.
void GameServer_SendUserData_Req();
/// QV_GETDBDATA_REQ, which the notices answer.
void RequestNotices();

/// Also sets the tutorial's stage.
void GameServer_UserdatainDB_Notice(Packet& packet, LobbyUserData& user);
void ReadClanInfo(Packet& packet, LobbyUserData& user);
void GameServer_WareDatainDB_Notice(Packet& packet, LobbyUserData& user);
void GameServer_VipServerTicket(Packet& packet, LobbyUserData& user);
void GameServer_CheckPcbangIP_Notice(Packet& packet, LobbyUserData& user);
/// Also resumes the link for a player who signed in elsewhere.
void GameServer_FacebookInfo_Notice(Packet& packet, LobbyUserData& user);
void GameServer_Emblem_completeList_Notice(Packet& packet, LobbyUserData& user);
void GameServer_TitleComplete_Notice(Packet& packet, LobbyUserData& user);
/// Adds to the web items that are there.
void GameServer_ClientItem_Notice(Packet& packet, LobbyUserData& user);
void GameServer_WebItemWareData_Ack(Packet& packet, LobbyUserData& user);
void GameServer_ItemDataInDB_Notice(Packet& packet, LobbyUserData& user);
void ReadCharacters(Packet& packet, LobbyUserData& user);
void ReadRecycleCoins(Packet& packet, LobbyUserData& user);

/// QV_USERLISTINCHANNEL_ACK. Its entries carry no room while the player is in one.
void ReadChannelUsers(Packet& packet, LobbyUserData& user, bool withRoomIds);

/// Gives each character copies of the items that it wears.
void DressCharacters(LobbyUserData& user);
/// Gives each loadout and each character copies of the items that it names.
void SetWareAndEquip(LobbyUserData& user);

} // namespace corvane::AccountData
