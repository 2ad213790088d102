#include "server/feature.h"

namespace corvane::server {
namespace {

// Platform, version, address, access, maintenance notice and maintenance time.
constexpr const char* kOpenForPlay = "Android,16,,True,The servers are closed for maintenance.,Back soon\n";

const Feature kManagerFile("manager file", [](Routes& routes) {
    routes.started.Add([](Server& server) { server.web().Publish(server.web().managerPath(), kOpenForPlay); });
});

} // namespace
} // namespace corvane::server
