/*
 * Starts the server from settings and command line, then polls it until a signal asks it to stop.
 * Overrides must be in place before anything reads a setting, so main applies them before it
 * builds the Config.
 */
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "server/core/server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <thread>

namespace corvane::server {
namespace {

constexpr std::chrono::milliseconds kPollInterval{2};

// A signal handler may do little more than set a flag of this type; the loop in Run does the
// actual stopping.
volatile std::sig_atomic_t stopRequested = 0;

std::string UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An XDG_DATA_HOME that is set but empty counts as unset.
    if (dataHome && *dataHome)
        return dataHome;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share";
}

std::string DefaultAccountFile() {
    const std::string folder = Settings::String("data_dir");
    return (folder.empty() ? UserDataFolder() + "/corvane" : folder) + "/server-accounts.json";
}

int Run(Config config) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { stopRequested = 1; });

    // Declared before the server, so it is destroyed after it.
    const SystemClock clock;
    std::string error;
    const std::unique_ptr<Server> server = Server::Start(std::move(config), clock, error);
    if (!server) {
        fmt::print(stderr, "corvane-server: {}\n", error);
        return EXIT_FAILURE;
    }
    // Whoever started us waits for this line.
    fmt::print("corvane-server: ready on {}, accounts in {}\n", server->config().address, server->config().accountFile);
    // Output to a pipe is buffered, so without the flush the waiting process might not see the
    // line.
    std::fflush(stdout);

    while (!stopRequested) {
        server->Poll();
        std::this_thread::sleep_for(kPollInterval);
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace corvane::server

int main(int argc, char** argv) {
    using namespace corvane;

    std::vector<std::string> assignments;
    std::string accountFile;
    CLI::App app("Local stand-in for Corvane's manager file and its session, game and battle servers.");
    app.add_option("--set", assignments, "Overrides a setting, as in the game")->type_name("KEY=VALUE");
    app.add_option("--accounts", accountFile, "The account file; by default in the data folder")->type_name("FILE");
    CLI11_PARSE(app, argc, argv);
    Settings::OverrideOrExit(assignments);
    Log::SetVerbose(Settings::Bool("verbose"));

    server::Config config = server::Config::FromSettings();
    // With no option, data_dir or home variables, this is
    // ./.local/share/corvane/server-accounts.json.
    config.accountFile = accountFile.empty() ? server::DefaultAccountFile() : accountFile;
    return server::Run(std::move(config));
}
