#include "lobby/network_lobby.h"

#include "network/dispatcher.h"
#include "network/game_net.h"

#include <cstdio>
#include <cstdlib>

namespace corvane {
namespace {

Dispatcher<Network_Lobby>& Table() {
    static Dispatcher<Network_Lobby> table;
    return table;
}

} // namespace

REGISTER_COMPONENT(Network_Lobby);

bool Network_Lobby::Handles(CommandId command) {
    return Table().contains(command);
}

std::vector<CommandId> Network_Lobby::Commands() {
    return Table().commands();
}

void Network_Lobby::ReciveTCPMessage() {
    if (GameNet* net = GameNet::Existing())
        Table().Drain(*this, net->TCP());
}

LobbyMessages::LobbyMessages(std::initializer_list<Row> rows) {
    for (const auto& [command, handler] : rows) {
        if (Table().contains(command)) {
            // Rows are added before main, where the log does not exist yet.
            std::fprintf(stderr, "the lobby has two handlers for command %d\n", static_cast<int>(command));
            std::abort();
        }
        Table().Add({{command, handler}});
    }
}

} // namespace corvane
