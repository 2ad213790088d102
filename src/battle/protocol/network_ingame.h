#pragma once

#include "battle/teams.h"
#include "foundation/scenes/scene_base.h"
#include "network/wire/wire_types.h"

#include <vector>

namespace corvane {
class GameNet;
class Packet;
} // namespace corvane

namespace corvane::inline Tavo {

/// The battle scene's network object. It drains the game server's link once a frame and the battle server's once a
/// physics step, and asks to enter again when the battle server falls silent.
class Network_Ingame final : public SceneBase {
public:
    /// The player's own character; empty outside a battle and until the scene has made it.
    static inline Ref<Character> MyCharacter;
    /// Seconds since the last battle message.
    static inline double ReceiveElapsed = 0;

    static void ReceiveInGameServer(Packet& packet);
    static void ReceiveGameServer(Packet& packet);
    /// Whether the battle server's or the game server's dispatcher has a handler for the command.
    static bool HandlesBattleServer(CommandId command);
    static bool HandlesGameServer(CommandId command);
    /// The commands that the battle handles, from each server, in order.
    static std::vector<CommandId> BattleServerCommands();
    static std::vector<CommandId> GameServerCommands();

    /// Tells the battle server that the player leaves. The socket stays open.
    static void DisconnectDedicate();

    // The room's members; member_messages.cpp.
    static void GameServer_GameReady_Notice(Packet& packet);
    static void GameServer_UserDBInfo_Notice(Packet& packet);
    static void GameServer_WebItemList_Notice(Packet& packet);
    static void GameServer_BuffItemList_Notice(Packet& packet);
    static void GameServer_Platform_Clan_TeamAll_Change_Notice(Packet& packet);

private:
    void Created() override;
    void Started() override;
    void Update() override { ReciveTCPMessage(); }
    void FixedUpdate() override { ReciveDedicateMessage(); }

    void ReciveTCPMessage();
    void ReciveDedicateMessage();

    Ref<GameNet> Net;
};

} // namespace corvane::inline Tavo
