/*
 * Takes messages off the two server links and hands each to the function that its command names in
 * one of two constant tables. Update drains the TCP link into the game server's table, and
 * FixedUpdate drains the UDP link into the battle server's. Both do nothing until Started has
 * fetched the GameNet. ReceiveElapsed ties the battle side together: the physics step adds to it,
 * an arriving battle message clears it, and when it passes the limit the step sends a new connect
 * request.
 */
#include "battle/protocol/network_ingame.h"

#include "battle/character/character.h"
#include "battle/protocol/in_game_receive.h"
#include "battle/protocol/in_game_send.h"
#include "battle_scene/hud/in_game_ui.h"
#include "community/clan/lobby_clan_ui.h"
#include "engine/core/clock.h"
#include "engine/platform/application.h"
#include "foundation/helpers/util.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "network/dispatcher.h"
#include "network/game_net.h"
#include "network/wire/commands.h"

namespace corvane::inline Tavo {
namespace {

using Receive = InGameReceive;
using Command = IngameProtocol;

// In seconds, as ReceiveElapsed is. The comparison is strict, so a silence of exactly 2 is still
// tolerated.
constexpr double kSilenceLimit = 2;
constexpr TextId kForcedOff{2022};

/// The battle's handlers keep no state of their own.
struct Stateless {};

/// The forced-disconnect notice's button quits, whichever it is.
void Callback(bool) {
    Application::Quit();
}

void GameServer_ForcedDisconnectUser_Ack(Packet&) {
    // The mouse is brought back first, because the notice has a button to press and the battle may
    // have hidden the pointer.
    Util::HideMouse(false);
    UIManager::OpenTextUI(texts::kNotice, kForcedOff, TextUIType::Netwrok, Callback);
}

void GameServer_ForcedLeaveRoom_Ack(Packet&) {
    // In the lobby there is no battle to leave, so neither the room is reset nor the scene loaded
    // a second time.
    if (LoadSceneManager::GetCurSceneType() == eSceneType::Lobby)
        return;
    MyRoom().Init();
    // The battle server is told before the change of scene is requested, while the battle's
    // objects are still in place.
    Network_Ingame::DisconnectDedicate();
    LoadSceneManager::LoadScene(eSceneType::Lobby);
}

void GameServer_EntireMsg_Notice(Packet& packet) {
    const std::string text = packet.ReadText();
    // The text is read in either case; without a HUD, or with an empty text, the notice is
    // dropped.
    if (InGameUI* hud = InGameUI::current(); hud && !text.empty())
        hud->CreateNoticeObject(text);
}

void GameServer_Clan_Popup_Notice(Packet& packet) {
    const auto [reason, text, kind] = packet.Read<std::uint16_t, std::string, std::uint8_t>();
    UIManager::GetUI<LobbyClanUI>()->Clan_PopUp(reason, text, kind);
}

void GameServer_Clan_Close_Notice(Packet&) {
    UIManager::GetUI<LobbyClanUI>()->Clan_Reset();
}

void GameServer_Platform_Background_Check_Ack(Packet&) {
    MyAccount().background_return_check = false;
}

// Maps the battle server's commands to static functions. The alive check has no receiver of its
// own and is answered on the spot; the plus sign turns its lambda into a plain function pointer
// like the other entries.
const Dispatcher<Stateless> kBattleServerHandlers{
    {Command::NG_ENTER_ACK, Receive::DedicateServerConnectSuccess},
    {Command::NG_PLAY_LATENCY_ACK, Receive::UpdateLatency},
    {Command::NG_ALIVE_CHECK_ACK, +[](Packet&) { InGameSend::SendAliveCheck(); }},
    {Command::Fire_ACK, Receive::Fire},
    {Command::Move_ACK, Receive::Move},
    {Command::Input_ACK, Receive::Input},
    {Command::Animation_ACK, Receive::Animation},
    {Command::Bomb_ACK, Receive::Bomb},
    {Command::KILL_INFO_ACK, Receive::UpdateKillInfo},
    {Command::EXIT_DURINGPLAY_ACK, Receive::ExitPlayerDuringGameACK},
    {Command::MISSIONOBJ_INSTALL_ACK, Receive::MissionObjectInstallComplete},
    {Command::MISSIONOBJ_DISMANTLING_ACK, Receive::MissionObjectDismantlingComplete},
    {Command::MISSIONOBJ_EXPLOSION_ACK, Receive::MissionObjectExplosion},
    {Command::ThrowGrenade_ACK, Receive::ThrowGrenade},
    {Command::SitWalk_ACK, Receive::SitWalk},
    {Command::NG_GAME_PROTOCOL_ALL_AROUND_ACK, Receive::ProcessAllAround},
    {Command::NG_TIMER_ACK, Receive::TimerStart},
    {Command::DAMAGE_ACK, Receive::Damage},
    {Command::NG_NETDISCON_ACK, Receive::DedicateNetworkDisconnectACK},
};

// The same for the game server. Commands with different names may share a receiver: UpdateKillInfo
// stands in both tables, so a kill takes the same path whichever server reports it.
// QV_ENDGAMEROUND_REQ is an incoming message here despite its ending.
const Dispatcher<Stateless> kGameServerHandlers{
    {QV_FORCEDDISCONNECTUSER_ACK, GameServer_ForcedDisconnectUser_Ack},
    {QV_CHATINROOMALL_ACK, Receive::GameServer_QV_ChatinroomAll_ACK},
    {QV_GAMEEND_ACK, Receive::GameProcessEnd},
    {QV_FORCEDLEAVEROOM_ACK, GameServer_ForcedLeaveRoom_Ack},
    {QV_ENTERROOM_NOTICE, Receive::GameServer_EnterRoom_Notice},
    {QV_LEAVEROOM_NOTICE, Receive::GameServer_LeaveRoom_Notice},
    {QV_GAMEREADY_NOTICE, Network_Ingame::GameServer_GameReady_Notice},
    {QV_CHANGEORDER_NOTICE, Receive::GameServer_ChangeOrder_Notice_Ingame},
    {QV_GAMESTART_NOTICE, Receive::ChangeRoomStatus},
    {QV_USERDBINFO_NOTICE, Network_Ingame::GameServer_UserDBInfo_Notice},
    {QV_LEAVEGAME_NOTICE, Receive::GameServer_LeaveGame_Notice},
    {QV_ALLUSERSTATE_NOTICE, Receive::AllUserState_Notice},
    {QV_ENTIREMSG_NOTICE, GameServer_EntireMsg_Notice},
    {QV_ENDGAMEROUND_REQ, Receive::RoundEnd},
    {QV_WEBITEMLIST_NOTICE, Network_Ingame::GameServer_WebItemList_Notice},
    {QV_BUFFITEMLIST_NOTICE, Network_Ingame::GameServer_BuffItemList_Notice},
    {QV_ENDDATALOADING_ACK, Receive::IntrusionUserDataLoadingEnd},
    {QV_USER_DEAD_NOTICE, Receive::UpdateKillInfo},
    {QV_USER_REVIVE_NOTICE, Receive::RandomSpawn},
    {QV_ROUNDSTART_NOTICE, Receive::GameServer_RoundStart_Notice},
    {QV_INTRUSIONUSERSERIAL_NOTICE, Receive::GameServer_IntrusionUserSerial_Notice},
    {QV_CLAN_POPUP_NOTICE, GameServer_Clan_Popup_Notice},
    {QV_CLAN_CLOSE_NOTICE, GameServer_Clan_Close_Notice},
    {QV_MESSENGER_EX_WHISPER_ACK, Receive::GameServer_Messager_Ex_Whisper_Ack},
    {QV_MESSENGER_EX_ALLCHAT_ACK, Receive::GameServer_Messager_Ex_ClanChatting_Ack},
    {QV_PLATFORM_BACKGROUND_CHECK_ACK, GameServer_Platform_Background_Check_Ack},
    {QV_PLATFORM_INGAMEBACKGROUND_USER_NOTICE, Receive::GameServer_UserBackground_Notice},
    {QV_PLATFORM_CLAN_TEAMALL_CHANGE_NOTICE, Network_Ingame::GameServer_Platform_Clan_TeamAll_Change_Notice},
};

/// Bounded, so that the frame ends even while a peer sends faster than we can handle.
void Drain(NetContent& channel, void (*receive)(Packet&)) {
    // The count is tested before RecvPacket is called, so at the limit no further packet is taken
    // from the channel and then lost. What is left waits for the next call.
    constexpr int kMostAtOnce = 10'000;
    // One packet object serves the whole loop and is filled anew by RecvPacket, so a handler must
    // not keep a reference to it.
    Packet packet;
    for (int handled = 0; handled < kMostAtOnce && channel.RecvPacket(packet); ++handled)
        receive(packet);
}

} // namespace

REGISTER_COMPONENT(Network_Ingame);

void Network_Ingame::ReceiveInGameServer(Packet& packet) {
    // Even a message without a handler is a sign of life.
    ReceiveElapsed = 0;
    // Dispatch wants an object to act on. The handlers are static functions, so an empty one will
    // do.
    Stateless nobody;
    kBattleServerHandlers.Dispatch(nobody, packet);
}

void Network_Ingame::ReceiveGameServer(Packet& packet) {
    Stateless nobody;
    kGameServerHandlers.Dispatch(nobody, packet);
}

bool Network_Ingame::HandlesBattleServer(CommandId command) {
    return kBattleServerHandlers.contains(command);
}

bool Network_Ingame::HandlesGameServer(CommandId command) {
    return kGameServerHandlers.contains(command);
}

std::vector<CommandId> Network_Ingame::BattleServerCommands() {
    return kBattleServerHandlers.commands();
}

std::vector<CommandId> Network_Ingame::GameServerCommands() {
    return kGameServerHandlers.commands();
}

void Network_Ingame::DisconnectDedicate() {
    InGameSend::ExitPlayerDuringGameREQ();
}

void Network_Ingame::Created() {
    GameNet* net = GameNet::Instance();
    // What the last battle's server sent after the player had left must not reach this one.
    net->UDP().DestroySession();
    // Packets from this event enter by the same function as those from the UDP link. They use the
    // same table and also set ReceiveElapsed back to zero.
    net->offlineBattleAnswer.Add(this, ReceiveInGameServer);
}

void Network_Ingame::Started() {
    Net = GameNet::Instance();
}

void Network_Ingame::ReciveTCPMessage() {
    if (Net)
        Drain(Net->TCP(), ReceiveGameServer);
}

void Network_Ingame::ReciveDedicateMessage() {
    if (!Net)
        return;
    // The step is added before the drain, so a message handled in this step leaves the count at
    // zero for the check below. Added afterwards, it would count time in which the server had been
    // heard.
    ReceiveElapsed += Time::kFixedStep;
    Drain(Net->UDP(), ReceiveInGameServer);
    // The request needs the character's id, hence the test for MyCharacter. While the character is
    // absent or sending is not ready, the count keeps growing, so the request leaves in the first
    // step in which both conditions hold.
    if (ReceiveElapsed > kSilenceLimit && MyCharacter && InGameSend::ReadyToSend) {
        InGameSend::ConnectDedicateServer(MyCharacter->Id);
        // Starts a new waiting period. Without this the request would go out again in each
        // following step; with it, a server that stays silent is asked about every 2 seconds.
        ReceiveElapsed = 0;
    }
}

} // namespace corvane::inline Tavo
