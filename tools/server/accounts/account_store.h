#pragma once

#include "server/accounts/account.h"

namespace corvane::server {

/// Every account, and the one JSON file that keeps them. An account stays at its address until it is removed.
class AccountStore {
public:
    /// Loads the file if it exists. After a failure, which `error` describes, the file is never written.
    bool Open(const std::string& path, std::string& error);

    /// Replaces the file in one step if anything has changed.
    bool Save();

    /// A blank account with a serial that none has had before; features want Server::CreateAccount.
    Account& Add(PlatformType platform, std::string platformId);
    void Remove(const Account& account) { accounts_.erase(std::int32_t{account.usn}); }

    Account* Find(std::int32_t usn);
    Account* Find(PlatformType platform, std::string_view platformId);

    /// Ignores case, as two nicknames may not differ in case alone.
    Account* FindByNickname(std::string_view nickname);

    /// Oldest first.
    std::vector<Account*> all();

    /// What belongs to no single account, such as the clans.
    StoredData shared;

private:
    void Parse(const std::string& text);
    std::string Text() const;

    std::string path_;
    std::string savedText_;
    bool saveFailed_ = false;
    std::map<std::int32_t, Account> accounts_;
    std::int32_t lastUsn_ = 1000;
};

} // namespace corvane::server
