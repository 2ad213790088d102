#include "support/battle_journey.h"

#include "battle/input/input_manager.h"
#include "engine/core/scenes.h"
#include "foundation/records/user_info.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr std::string_view kRoomScreen = "Lobby_EnterRoomUI";

} // namespace

void BattleJourney::StartTraining(std::uint8_t dummies, MAP_INDEX map) {
    OpenRoom({.mode = EGameModeType::MODETYPE_TRAINING, .capacity = 1, .map = map, .condition = dummies});
    LoadBattle();
    AwaitStart();
}

void BattleJourney::StartOnlineBattle(const RoomPlan& plan, Puppets others) {
    OpenRoom(plan, others);
    LoadBattle(others);
    for (Puppet* other : others)
        FinishLoading(*other);
    AwaitStart();
}

void BattleJourney::OpenRoom(const RoomPlan& plan, Puppets others) {
    ReachLobby();
    SendToGameServer(QV_CREATEROOM_REQ, CreateRoomRequest{.room_type = static_cast<std::uint8_t>(plan.mode),
                                                          .room_name = plan.name,
                                                          .max_count = plan.capacity,
                                                          .intrude = plan.allowsLateJoin});
    MyRoom().max_user_count = plan.capacity;
    Wait(kRoomScreen);
    // The client learns both with the order to load, so any condition will do, even one that no form offers.
    serverRoom().map = plan.map;
    if (plan.condition != 0)
        serverRoom().condition = plan.condition;
    for (Puppet* other : others)
        EnterRoom(*other, serverRoom().id);
}

void BattleJourney::LoadBattle(Puppets others) {
    for (Puppet* other : others)
        GetReady(*other);
    SendToGameServer(QV_GAMESTART_REQ);
    AwaitConnection();
}

void BattleJourney::AwaitStart() {
    RunUntil([] { return !InputBlock::All; });
    CatchUp();
}

void BattleJourney::JoinRunningBattle(std::uint16_t roomId) {
    ReachLobby();
    MyRoom().room_id = roomId;
    MyRoom().max_user_count = kMaxRoomMembers;
    SendToGameServer(QV_ENTERROOM_REQ, I32(0), std::string(), roomId);
    Wait(kRoomScreen);
    SendToGameServer(QV_INTRUSIONMODE_REQ, U16(0), U8(0));
    AwaitConnection();
    CatchUp();
}

void BattleJourney::CatchUp() {
    // Long enough for a physics step, and for a respawn's second frame.
    Run(0.1f);
}

Character& BattleJourney::CharacterOf(Puppet& puppet) {
    Character* character = Character::Find(puppet.id());
    if (!character)
        GiveUp(puppet.player().nickname() + " has no character");
    return *character;
}

void BattleJourney::AwaitConnection() {
    HurryUntil([] { return Scenes::current() != "Lobby"; });
    RunUntil([] { return Ingame::Instance && battle().IsConnectedDedicate; });
}

void BattleJourney::ReachLobby() {
    if (Scenes::current() != "Lobby")
        EnterLobby();
}

} // namespace corvane
