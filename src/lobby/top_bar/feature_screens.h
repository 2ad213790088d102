#pragma once

#include "foundation/screens/ui_type.h"

#include <array>

namespace corvane {

/// The screens that take each other's place, in the order in which the top bar looks for the open one.
inline constexpr std::array kFeatureScreens{
    eUItype::LobbyShopUI, eUItype::Lobby_EventPageUI, eUItype::EmbleUI,        eUItype::InventoryUI,
    eUItype::LobbyClanUI, eUItype::Lobby_OptionUI,    eUItype::LobbyFriendsUI, eUItype::LobbyMailUI,
    eUItype::RankingUI,   eUItype::Lobby_BattlePass};

} // namespace corvane
