#pragma once

#include "network/title/account_data.h"
#include "network/wire/commands.h"

namespace corvane {

/// One of the notices that bring an account's data at the login. They come in any order.
struct AccountNotice {
    /// Which accounts wait for it.
    enum class Awaited { ByAll, WithNickname };

    CommandId command;
    void (*read)(Packet&, LobbyUserData&);
    Awaited awaited = Awaited::ByAll;
};

inline constexpr AccountNotice kAccountNotices[] = {
    {QV_USERDATAINDB_NOTICE, AccountData::ReadUserData},
    {QV_CLANINFO_NOTICE, AccountData::ReadClanInfo},
    {QV_WAREDATAINDB_NOTICE, AccountData::ReadLoadouts},
    {QV_VIPSERVERTICKET, AccountData::ReadVipTickets},
    {QV_CHECKPCBANGIP_NOTICE, AccountData::ReadPcBang},
    {QV_FACEBOOKINFO_NOTICE, AccountData::ReadFacebookInfo, AccountNotice::Awaited::WithNickname},
    {QV_EMBLEM_COMPLETELIST_NOTICE, AccountData::ReadEmblems, AccountNotice::Awaited::WithNickname},
    {QV_TITLE_COMPLETELIST_NOTICE, AccountData::ReadTitles, AccountNotice::Awaited::WithNickname},
    {QV_CLIENTITEM_NOTICE, AccountData::ReadWebItems},
    {QV_WEBITEMWAREDATA_ACK, AccountData::ReadWebItemWare},
    {QV_ITEMDATAINDB_NOTICE, AccountData::ReadItems},
    {QV_CHARACTERDATAINDB_NOTICE, AccountData::ReadCharacters},
    {QV_RECYCLE_COIN_NOTICE, AccountData::ReadRecycleCoins},
};

} // namespace corvane
