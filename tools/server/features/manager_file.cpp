#include "server/feature.h"

namespace corvane::server {
namespace {

// Platform, version, address, access, maintenance notice and maintenance time.
constexpr const char* kOpenForPlay = "Android,16,,True,The servers are closed for maintenance.,Back soon\n";

/// Where the title's links lead with the default settings.
constexpr std::pair<const char*, const char*> kPages[] = {
    {"/terms.txt", "Corvane: terms of service\n\nThese servers run on your own machine. Play fair and have fun.\n"},
    {"/privacy.txt",
     "Corvane: privacy policy\n\nYour account is kept in a file on this machine and never leaves it.\n"},
    {"/store.txt", "Corvane\n\nThis page stands in for the store.\n"},
};

void PublishPages(Server& server) {
    server.web().Publish(server.web().managerPath(), kOpenForPlay);
    for (const auto& [path, text] : kPages)
        server.web().Publish(path, text);
}

const Feature kManagerFile("manager file", [](Routes& routes) { routes.started.Add(PublishPages); });

} // namespace
} // namespace corvane::server
