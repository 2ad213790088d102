#include "lobby/network_lobby.h"

#include "engine/core/clock.h"
#include "foundation/popups/text_ui.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "network/dispatcher.h"
#include "network/game_net.h"
#include "network/network_box.h"

#include <cstdio>
#include <cstdlib>

namespace corvane {
namespace {

/// Longer than a change of server takes to hang up and connect again.
constexpr float kHangUpGraceSeconds = 3;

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

void Network_Lobby::Update() {
    ReciveTCPMessage();
    WatchConnection();
}

void Network_Lobby::WatchConnection() {
    GameNet* net = GameNet::Existing();
    if (!net || net->TCP().IsConnected() || LoadSceneManager::isLoading() || UIManager::IfOpen<TextUI>()) {
        unconnectedSeconds_ = 0;
        return;
    }
    unconnectedSeconds_ += Time::unscaledDelta();
    if (unconnectedSeconds_ >= kHangUpGraceSeconds) {
        unconnectedSeconds_ = 0;
        OpenNetworkBox();
    }
}

void Network_Lobby::ReciveTCPMessage() {
    // Once the player is on his way to the title, the lobby's news would only open screens over it.
    if (LoadSceneManager::isLoading() && LoadSceneManager::GetCurSceneType() == eSceneType::Title)
        return;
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
