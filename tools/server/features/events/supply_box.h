#pragma once

namespace corvane::server {

class Player;

/// The player has opened the supply box and never the shop, so the client takes coin purchases for the box's coins.
bool IsAtSupplyBox(Player& player);

} // namespace corvane::server
