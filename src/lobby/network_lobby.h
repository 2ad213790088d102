#pragma once

#include "foundation/scenes/scene_base.h"
#include "network/wire/commands.h"
#include "network/wire/packet.h"

namespace corvane {

/// The lobby scene's network object: once a frame it hands every packet from the game server to its handler.
class Network_Lobby final : public SceneBase {
public:
    /// Nothing outside the lobby scene.
    static Network_Lobby* Existing() { return existing_; }

    /// What a feature's handlers remember for as long as the lobby scene lives; T is a component, made on first use.
    template <class T>
    static T& State() {
        return existing_->object().GetOrAddComponent<T>();
    }

    static bool Handles(CommandId command);
    /// Every command that the table has a row for, in order.
    static std::vector<CommandId> Commands();

    void ReciveTCPMessage();

private:
    void Created() override { existing_ = this; }
    void Update() override;
    /// The lobby can do nothing without its server. A hang-up says so at the next send, but a lobby that was left
    /// without a connection, or whose box was covered by another, would wait for ever: once no box is open and the
    /// connection has been gone for a while, the network box comes (again).
    void WatchConnection();

    float unconnectedSeconds_ = 0;

    static inline Ref<Network_Lobby> existing_;
};

/// One feature's rows of the lobby's dispatch table. Each `*_messages.cpp` ends with its own:
///
///     const LobbyMessages kMessages{
///         {QV_ROOMLIST_ACK, GameServer_RoomList_Ack},
///         {QV_CREATEROOM_NOTICE, GameServer_CreateRoom_Notice},
///     };
///
/// A command has one handler; a second row for it ends the program at its start.
class LobbyMessages {
public:
    struct Row {
        CommandId command;
        void (*handler)(Packet&);
    };

    LobbyMessages(std::initializer_list<Row> rows);
};

} // namespace corvane
