// Entering a channel from the lobby, and who else comes and goes there.

#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/network_lobby.h"
#include "network/send.h"
#include "network/servers/channel_select_ui.h"
#include "network/servers/dead_end.h"
#include "network/servers/server_select_ui.h"

namespace corvane {
namespace {

ChannelSelectUI& ChannelScreen() {
    return *UIManager::GetUI<ChannelSelectUI>();
}

// The list answers two needs. While a server is being selected, a channel is entered at once
// without showing the rows; otherwise the screen is opened and filled.
void GameServer_ChannelList_Ack(Packet& packet) {
    std::vector<QV_CHANNEL> channels = packet.ReadList<std::uint8_t, QV_CHANNEL>();
    if (MyAccount().selecting_server) {
        if (!ChannelScreen().EnterAnyOf(std::move(channels)))
            ReportDeadEnd(DeadEnd::Full);
        return;
    }
    if (UIManager::OpenUI<ChannelSelectUI>() && Lobby_MainUI::Instance)
        Lobby_MainUI::Instance->CharacterObjSetting(PageState::None);
    ChannelScreen().Init(std::move(channels));
}

void GameServer_EnterChannel_Ack(Packet& packet) {
    CHANNEL_TYPE type{};
    bool hasEntered = false;
    // The leading 32-bit number is read only to step past it; the fields must be read in this
    // order.
    packet.Read(Unused<std::int32_t>{}, I32(type), hasEntered);
    if (!hasEntered) {
        // True means that another request is on its way, and its answer arrives in this handler
        // again. False means that no channel is left to try.
        if (!ChannelScreen().TryAnotherChannel())
            ReportDeadEnd(DeadEnd::Full);
        return;
    }
    LobbyUserData& user = MyAccount();
    user.my_channel_type = type;
    // Cleared only once the player is in, so that the next channel list is shown instead of
    // entered automatically.
    user.selecting_server = false;
    if (auto* servers = UIManager::IfOpen<ServerSelectUI>())
        servers->CloseUI();
    ChannelScreen().Enter_Channel_Ack();
    SendToGameServer(QV_CHANGEWARETYPE_REQ, U8(user.weaponType));
}

void GameServer_EnterChannel_Notice(Packet& packet) {
    QV_CHANNELUSER newcomer;
    packet.Read(QV_CHANNELUSER::EnterNotice(newcomer));
    // Stored under the user's id, the key by which the leave notice erases the entry.
    MyAccount().qv_channeluser.Set(newcomer.id, newcomer);
}

void GameServer_LeaveChannel_Notice(Packet& packet) {
    MyAccount().qv_channeluser.erase(packet.Read<std::uint16_t>());
}

const LobbyMessages kMessages{
    {QV_CHANNELLIST_ACK, GameServer_ChannelList_Ack},
    {QV_ENTERCHANNEL_ACK, GameServer_EnterChannel_Ack},
    {QV_ENTERCHANNEL_NOTICE, GameServer_EnterChannel_Notice},
    {QV_LEAVECHANNEL_NOTICE, GameServer_LeaveChannel_Notice},
};

} // namespace
} // namespace corvane
