#pragma once

#include "foundation/screens/ui_base.h"
#include "network/servers/place_row.h"
#include "network/wire/records.h"

namespace corvane {

class ServerSelectUI;

/// One game server in the list.
class ServerOBJ final : public PlaceRow {
public:
    void Fill(const QV_SERVER& server, ServerSelectUI& screen, std::size_t position);
    void OnClick_ServerOBJ();

private:
    void OnClick() override { OnClick_ServerOBJ(); }

    Ref<ServerSelectUI> serverSelectUI;
    std::size_t slotCount = 0;
};

/// Lists the game servers and starts the move to one; server_change_messages.cpp leads the rest of the way.
class ServerSelectUI final : public UIBase {
public:
    static constexpr int kNoServer = -1;

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;

    /// Selects the player's own server.
    void Init(std::vector<QV_SERVER> servers);
    /// A position beyond the list selects none.
    void Select(std::size_t position);
    void OnClick_Enter();
    /// Shows the lobby where the player now is, and goes back.
    void CloseUI();

    void GameServer_Platform_ServerIP_Req() const;
    static void Leave_Server_Req();
    static void Enter_Server_Req(std::string_view server_ip, std::uint16_t port);

    int selectedServer = 0;
    eGameServerType selectServerType = eGameServerType::Normal;

private:
    Ref<ScrollView> list_;
    std::vector<QV_SERVER> qv_server;
    std::vector<Ref<ServerOBJ>> sObj;
};

} // namespace corvane
