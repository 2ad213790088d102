#pragma once

namespace corvane::server {

class Player;

/// The thirteen notices that answer QV_GETDBDATA_REQ.
void SendAccountData(Player& player);

// Those that the lobby also reads on their own.
void SendCharacters(Player& player);
void SendClanInfo(Player& player);
void SendRecycleCoins(Player& player);
void SendCash(Player& player);

} // namespace corvane::server
