/*
 * Ties each login notice's command to the function that reads its body and to the accounts that
 * wait for it. Network_Title reads a notice through its row, notes the command as arrived, and
 * checks the table to see whether the player can go on.
 */
#pragma once

#include "network/title/account_data.h"
#include "network/wire/commands.h"

namespace corvane {

/// One of the notices that bring an account's data at the login. They come in any order.
struct AccountNotice {
    /// Which accounts wait for it.
    enum class Awaited { ByAll, WithNickname };

    CommandId command;
    // A plain function pointer, so a reader needs exactly this signature; ReadChannelUsers, with
    // its third parameter, would not fit.
    void (*read)(Packet&, LobbyUserData&);
    Awaited awaited = Awaited::ByAll;
};

// The lobby waits until as many commands have arrived as there are rows, 13 here, while the
// nickname popup waits for the ten ByAll rows. A row added here makes the login wait for one more
// notice.
inline constexpr AccountNotice kAccountNotices[] = {
    {QV_USERDATAINDB_NOTICE, AccountData::GameServer_UserdatainDB_Notice},
    {QV_CLANINFO_NOTICE, AccountData::ReadClanInfo},
    {QV_WAREDATAINDB_NOTICE, AccountData::GameServer_WareDatainDB_Notice},
    {QV_VIPSERVERTICKET, AccountData::GameServer_VipServerTicket},
    {QV_CHECKPCBANGIP_NOTICE, AccountData::GameServer_CheckPcbangIP_Notice},
    {QV_FACEBOOKINFO_NOTICE, AccountData::GameServer_FacebookInfo_Notice, AccountNotice::Awaited::WithNickname},
    {QV_EMBLEM_COMPLETELIST_NOTICE, AccountData::GameServer_Emblem_completeList_Notice,
     AccountNotice::Awaited::WithNickname},
    {QV_TITLE_COMPLETELIST_NOTICE, AccountData::GameServer_TitleComplete_Notice, AccountNotice::Awaited::WithNickname},
    {QV_CLIENTITEM_NOTICE, AccountData::GameServer_ClientItem_Notice},
    {QV_WEBITEMWAREDATA_ACK, AccountData::GameServer_WebItemWareData_Ack},
    {QV_ITEMDATAINDB_NOTICE, AccountData::GameServer_ItemDataInDB_Notice},
    {QV_CHARACTERDATAINDB_NOTICE, AccountData::ReadCharacters},
    {QV_RECYCLE_COIN_NOTICE, AccountData::ReadRecycleCoins},
};

} // namespace corvane
