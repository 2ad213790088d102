#pragma once

#include <cstdint>

namespace corvane::server {

struct Account;

/// Adds to the account's event coins, beside those of the check-ins.
void GiveEventCoins(Account& account, std::int32_t coins);

} // namespace corvane::server
