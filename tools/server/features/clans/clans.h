#pragma once

#include "server/core/server.h"

// The clans that players found, join, run and leave. The book is kept with the accounts.
namespace corvane::server {

struct ClanMembership {
    std::int32_t usn = 0;
    GradeInClan grade = GradeInClan::GRADE_REGULAR;
};

struct ClanApplication {
    std::int32_t usn = 0;
    /// yyyyMMdd.
    std::int32_t date = 0;
};

struct StoredClan {
    std::string name;
    /// yyyy.MM.dd.
    std::string founded;
    std::uint16_t limitGrade = 0;
    /// 0 admits at once, 1 waits for the master.
    std::uint16_t joinKind = 0;
    std::string topic;
    std::string advertisement;
    std::uint32_t point = 0;
    std::uint32_t wins = 0;
    std::uint32_t losses = 0;
    /// In the order they joined; the master among them.
    std::vector<ClanMembership> members;
    std::vector<ClanApplication> applicants;

    ClanMembership* Find(std::int32_t usn);
};

/// Every clan, in the order of founding.
std::vector<StoredClan>& ClanBook(Server& server);
/// The player's clan, if the player is a member.
StoredClan* ClanOf(Server& server, const Account& account);

/// Founds a clan with the account as its master, without the checks of the game; for tests.
StoredClan& FoundClan(Server& server, Account& master, std::string name, std::uint16_t joinKind = 0);
/// Makes the account a member of the clan at once, without telling anybody; for tests.
void AddToClan(Server& server, StoredClan& clan, Account& account, GradeInClan grade = GradeInClan::GRADE_REGULAR);

/// Sends the six notices of a member's ID card, as the clan server does when a card is asked for.
void PushIdCard(Player& to, Account& member);

} // namespace corvane::server
