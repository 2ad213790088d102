#pragma once

#include <string_view>

namespace corvane {

/// Every data table; the text of table X is the resource "CSV/X". None and End name no table.
enum class CSVList {
    None,
    Weapon,
    Equipitems,
    Force,
    Webitems,
    ItemsListInfo,
    WebItemsListInfo,
    Capsule,
    EmblemList,
    TitleList,
    CharacterShopList,
    WeaponShopList,
    ItemShopList,
    CashShopList,
    CapsuleShopList,
    GameOption,
    Recoil,
    GameOption_editer,
    Colors,
    SupplyBox,
    AttendanceItem,
    DailyMission,
    BattlePassReward,
    BattlePassReward2,
    XMasAttendanceItem,
    End,
};

std::string_view NameOf(CSVList table);

} // namespace corvane
