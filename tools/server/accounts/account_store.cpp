/*
 * Holds the accounts in a map by usn and mirrors them, with the shared data, to one JSON file.
 * Open reads that file or writes a first one, and sets path_ only when that worked; until then
 * Save does nothing and reports success. Save renders everything through Text and writes only if
 * the result differs from the last saved text. A withdrawn account stays in the map until Remove,
 * but the lookups, all() and the saved text pass over it.
 */
#include "server/accounts/account_store.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "server/accounts/stored.h"

namespace corvane::server {

using Json = nlohmann::json;

// Each section's text is parsed again so that it nests as JSON instead of becoming a quoted
// string. Starting from an object keeps empty data as {}, which from_json can read back.
void to_json(Json& json, const StoredData& data) {
    json = Json::object();
    for (const auto& [key, text] : data.ToJson())
        json[key] = Json::parse(text);
}

// Throws if the value is not an object. The values stay text until Get asks for their type.
void from_json(const Json& json, StoredData& data) {
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>())
        data.SetJson(key, value.dump());
}

// The member names are the keys in the file, so renaming one makes its saved value fall back to
// the default.
STORED_FIELDS(Account, usn, platform, platformId, banned, nickname, nicknameColor, country, rank, tutorialStage, sp,
              cash, clanCoins, coreCoins, normalCoins, supplyKeys, clanId, clanName, clanGrade, facebookId,
              facebookAutoLogin, items, webItems, loadouts, selectedLoadout, characters, mainCharacterSerial,
              lastSerial, emblems, titles, mainEmblem, mainTitle, data)

bool AccountStore::Open(const std::string& path, std::string& error) {
    if (path.empty())
        return true;
    if (Files::Exists(path)) {
        try {
            savedText_ = Files::Read(path).value_or("");
            Parse(savedText_);
        } catch (const std::exception& failure) {
            error = fmt::format("the account file {} is damaged or unreadable; mend it or move it away ({})", path,
                                Replace(failure.what(), "\n", " "));
            return false;
        }
    } else if (!Files::Write(path, Text())) {
        // Writing at once shows an unusable path at the start rather than at the first change.
        error = fmt::format("cannot write the account file {}", path);
        return false;
    }
    path_ = path;
    return true;
}

bool AccountStore::Save() {
    if (path_.empty())
        return true;
    std::string text = Text();
    if (text != savedText_ && !Files::Write(path_, text)) {
        // Logs the first failure in a row only. savedText_ stays as it was, so the next Save tries
        // again.
        if (!std::exchange(saveFailed_, true))
            Log::Warning("Cannot write the account file {}; changes are kept in memory until it works again", path_);
        return false;
    }
    savedText_ = std::move(text);
    saveFailed_ = false;
    return true;
}

void AccountStore::Parse(const std::string& text) {
    const Json file = Json::parse(text);
    // A saved lastUsn below an account's usn is raised in the loop: with 1000 and an account 1007,
    // the next Add gives 1008.
    lastUsn_ = file.value("lastUsn", lastUsn_);
    shared = file.value("shared", StoredData());
    for (Account& account : file.at("accounts").get<std::vector<Account>>()) {
        const std::int32_t usn = account.usn;
        // A missing usn reads as 0 and ends up here too, as does a duplicate, for which emplace
        // reports false.
        if (usn <= 0 || !accounts_.emplace(usn, std::move(account)).second)
            throw std::runtime_error("every account needs a positive usn of its own");
        lastUsn_ = std::max(lastUsn_, usn);
    }
}

// Accounts come out in usn order and object keys sorted, so equal contents give equal text, as
// Save's comparison needs. Invalid UTF-8 is replaced, where the default would throw.
std::string AccountStore::Text() const {
    Json file{{"lastUsn", lastUsn_}, {"shared", shared}, {"accounts", Json::array()}};
    for (const auto& [usn, account] : accounts_) {
        if (!account.withdrawn)
            file["accounts"].push_back(account);
    }
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

Account& AccountStore::Add(PlatformType platform, std::string platformId) {
    Account& account = accounts_[++lastUsn_];
    account.usn = lastUsn_;
    account.platform = platform;
    account.platformId = std::move(platformId);
    return account;
}

Account* AccountStore::Find(std::int32_t usn) {
    const auto found = accounts_.find(usn);
    return found == accounts_.end() || found->second.withdrawn ? nullptr : &found->second;
}

Account* AccountStore::Find(PlatformType platform, std::string_view platformId) {
    for (Account* account : all()) {
        if (account->platform == platform && account->platformId == platformId)
            return account;
    }
    return nullptr;
}

Account* AccountStore::FindByNickname(std::string_view nickname) {
    const std::string wanted = ToUpper(nickname);
    for (Account* account : all()) {
        // An empty name must match nobody, since accounts that have not chosen one hold an empty
        // nickname.
        if (!wanted.empty() && ToUpper(account->nickname) == wanted)
            return account;
    }
    return nullptr;
}

std::vector<Account*> AccountStore::all() {
    std::vector<Account*> living;
    for (auto& [usn, account] : accounts_) {
        if (!account.withdrawn)
            living.push_back(&account);
    }
    return living;
}

} // namespace corvane::server
