#pragma once

#include "network/wire/records.h"

#include <string>

namespace corvane::server {

class Player;
class Server;
struct Account;

/// Prizes waiting to be taken, by the language text that names their kind.
namespace mail_kind {
inline constexpr int kAttendance = 201;
inline constexpr int kDailyMission = 202;
inline constexpr int kTutorial = 207;
inline constexpr int kBattlePass = 208;
inline constexpr int kEventExchange = 209;
} // namespace mail_kind

/// Puts a prize in the account's mailbox, to be kept for 30 days, and tells a player who is signed in.
void SendMail(Server& server, Account& account, int kind, std::int32_t itemId, std::int32_t count = 1);

std::vector<QV_MAILBOX>& MailsOf(Account& account);

} // namespace corvane::server
