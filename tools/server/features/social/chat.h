#pragma once

#include <string_view>

namespace corvane::server {

class Server;

/// Shows a line to every player on every server.
void Announce(Server& server, std::string_view text);

} // namespace corvane::server
