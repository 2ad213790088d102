/*
 * Shows the game servers as rows, keeps the player's choice and sends the requests that begin a
 * move. The server list's answer goes to Init, which builds the rows; a clicked row hands its
 * position to Select, and OnClick_Enter acts on what Select stored. The answers' handlers then
 * call back in a fixed order: ask for the new address, leave the old server, and connect after the
 * session server's login. The leave-channel handler reads the choice from the open screen.
 */
#include "network/servers/server_select_ui.h"

#include "engine/ui/scroll_view.h"
#include "foundation/helpers/util.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/game_net.h"
#include "network/send.h"
#include "network/servers/place_entry.h"

namespace corvane {
namespace {

constexpr TextId kClan{1903};
constexpr TextId kServer{1906};
constexpr TextId kCannotEnter{2319};
constexpr TextId kChooseServer{2320};
constexpr int kBusyFrom = 1000;

std::string CaptionOf(const QV_SERVER& server) {
    // Server numbers count from 0 but captions from 1, so server_number 4 reads as 5; a clan
    // server shows no number.
    const std::string word = UIBase::GetLanguageText(kServer);
    return server.server_type == eGameServerType::Clan ? UIBase::GetLanguageText(kClan) + " " + word
                                                       : word + " " + std::to_string(server.server_number + 1);
}

/// The button that names the player's server, and asks for the list of all.
class ServerBox final : public Component {
    void Created() override {
        GetComponent<Button>()->clicked.Add(this, [] { OnClick_OnServerChangeBox(); });
    }

    static void OnClick_OnServerChangeBox() {
        SendToGameServer(QV_PLATFORM_SERVERLIST_REQ);
        // Stays up until the answer opens ServerSelectUI, whose OnOpen closes it.
        UIManager::OpenWaiting();
    }
};

REGISTER_COMPONENT(ServerBox);

} // namespace

REGISTER_COMPONENT(ServerOBJ);
REGISTER_COMPONENT(ServerSelectUI);

void ServerOBJ::Fill(const QV_SERVER& server, ServerSelectUI& screen, std::size_t position) {
    serverSelectUI = &screen;
    // The index into qv_server, not the server's number, since Select looks the server up by it.
    slotCount = position;
    Show(CaptionOf(server), server.user_count, server.max_user, kBusyFrom);
}

void ServerOBJ::OnClick_ServerOBJ() {
    serverSelectUI->Select(slotCount);
}

void ServerSelectUI::OnCreate() {
    UIBase::OnCreate();
    Bind(list_, "servers");
    BindClick("enterButton", &ServerSelectUI::OnClick_Enter);
}

void ServerSelectUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    selectedServer = 0;
    UIManager::CloseWaiting();
}

void ServerSelectUI::OnClose() {
    UIBase::OnClose();
    selectedServer = 0;
    UIManager::CloseWaiting();
}

void ServerSelectUI::Init(std::vector<QV_SERVER> servers) {
    qv_server = std::move(servers);
    sObj.clear();
    for (Object* row : TakeRows(list_->content().object(), "Pooling/ServerOBJ", qv_server.size())) {
        const std::size_t position = sObj.size();
        sObj.emplace_back(row->GetComponent<ServerOBJ>())->Fill(qv_server[position], *this, position);
    }
    // When the player's server is not listed, the position equals the list's size, say 3 of 3, and
    // Select then selects none.
    const auto own = std::ranges::find(qv_server, MyAccount().my_server, &QV_SERVER::server_number);
    Select(static_cast<std::size_t>(own - qv_server.begin()));
}

void ServerSelectUI::Select(std::size_t position) {
    // Set first, so that a position out of range leaves no old choice; selectServerType then keeps
    // its old value, which OnClick_Enter does not reach.
    selectedServer = kNoServer;
    if (position < qv_server.size()) {
        selectedServer = qv_server[position].server_number;
        selectServerType = qv_server[position].server_type;
    }
    for (std::size_t i = 0; i < sObj.size(); ++i)
        sObj[i]->SetSelected(i == position);
}

void ServerSelectUI::OnClick_Enter() {
    if (selectedServer == kNoServer) {
        UIManager::OpenTextUI(kCannotEnter, kChooseServer);
    } else if (selectedServer == MyAccount().my_server) {
        // Already there, so no request is sent and the screen just closes.
        CloseUI();
    } else if (selectServerType != eGameServerType::Clan || CheckClanMembership()) {
        UIManager::OpenWaiting();
        SendToGameServer(QV_LEAVECHANNEL_REQ);
        MyAccount().selecting_server = true;
    }
}

void ServerSelectUI::CloseUI() {
    auto* topBar = UIManager::IfOpen<LobbyTopUI>();
    if (!topBar) {
        OnClose();
        return;
    }
    if (auto* mainPage = UIManager::IfOpen<Lobby_MainUI>()) {
        mainPage->ShowLocation();
        topBar->SetQuickMatchLocked(Util::IsClanGameServerType());
    }
    UIManager::CloseWaiting();
    topBar->OnClick_Back();
}

void ServerSelectUI::GameServer_Platform_ServerIP_Req() const {
    SendToGameServer(QV_PLATFORM_SERVERIP_REQ, U16(selectedServer));
}

// Called once the new address is stored, because the old server is the one asked for it; the
// answer drops that connection.
void ServerSelectUI::Leave_Server_Req() {
    SendToGameServer(QV_EXITGAMESERVER_REQ);
}

void ServerSelectUI::Enter_Server_Req(std::string_view server_ip, std::uint16_t port) {
    NetContent& tcp = GameNet::Instance()->TCP();
    const bool wasConnected = tcp.Disconnect();
    tcp.Connect(server_ip, port, NetContent::eServerType::GameServer);
    if (!wasConnected)
        tcp.ConnectedServerType = NetContent::eServerType::GameServer;
}

} // namespace corvane
