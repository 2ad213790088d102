#pragma once

#include <string>

namespace corvane::server {

/// Where the servers listen and what they share with their clients.
struct Config {
    /// The session and battle servers and the first game server; the other game servers take the addresses after it.
    std::string address;
    std::string managerUrl;
    std::string passPhrase;
    std::string loginToken;

    /// When empty, accounts last only as long as the servers run.
    std::string accountFile;

    /// What a client with the same settings expects, without an account file.
    static Config FromSettings();
};

} // namespace corvane::server
