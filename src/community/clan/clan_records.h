#pragma once

#include "engine/core/ref.h"
#include "network/wire/clan_messages.h"

namespace corvane {

class Image;
class Text;

/// The clan's summary on the information page.
struct CLANUIINFO {
    Ref<Text> clanName;
    Ref<Text> clanMaster;
    Ref<Text> clanMemberCnt;
    Ref<Text> clanTotalGames;
    Ref<Text> clanWinCnt;
    Ref<Text> clanLoseCnt;
    Ref<Text> clanClanPoint;
    Ref<Text> clanRanking;
    Ref<Image> clanMark;
};

/// The record tab.
struct RECORDUIINFO {
    Ref<Text> recordRanking;
    Ref<Text> recordTotalGames;
    Ref<Text> recordWinCnt;
    Ref<Text> recordLoseCnt;
    Ref<Text> recordKD;
    Ref<Text> recordAR;
    Ref<Text> recordRifleKiller;
    Ref<Text> recordRifleKillCnt;
    Ref<Text> recordSniperKiller;
    Ref<Text> recordSniperKillCnt;
    Ref<Text> recordAssistPlayer;
    Ref<Text> recordAssistPlayCnt;
    Ref<Text> recordGrenadeKiller;
    Ref<Text> recordGrenadeKillCnt;
};

/// The head row of the ranking tab: the first clan that the ranking names.
struct RANKINGUIINFO {
    Ref<Text> rankingRanking;
    Ref<Text> rankingClanName;
    Ref<Text> rankingMemberCnt;
    Ref<Text> rankingPoint;
    Ref<Text> rankingRecord;
};

} // namespace corvane
