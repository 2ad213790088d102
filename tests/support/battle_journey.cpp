/*
 * Brings the client from the login or the lobby into a battle by sending the room's requests over
 * the game server link, while puppets play the other members. StartOnlineBattle opens the room,
 * loads the battle, lets the puppets finish loading and then awaits the start; StartTraining does
 * the same without puppets, and JoinRunningBattle enters a room that is already fighting. The
 * order matters, because each step waits for a screen, scene or connection that the next one
 * relies on. Some room values are written straight into the server's room, which is possible
 * because the server runs in the same process.
 */
#include "support/battle_journey.h"

#include "battle/camera/player_camera.h"
#include "battle/input/input_manager.h"
#include "engine/core/scenes.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "foundation/records/user_info.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr std::string_view kRoomScreen = "Lobby_EnterRoomUI";

} // namespace

void BattleJourney::StartTraining(std::uint8_t dummies, MAP_INDEX map) {
    // The number of dummies travels as the room's condition, so 0 would leave the server's own
    // condition in place.
    OpenRoom({.mode = EGameModeType::MODETYPE_TRAINING, .capacity = 1, .map = map, .condition = dummies});
    LoadBattle();
    AwaitStart();
}

void BattleJourney::StartOnlineBattle(const RoomPlan& plan, Puppets others) {
    OpenRoom(plan, others);
    LoadBattle(others);
    // Input stays blocked until the others have loaded too, so AwaitStart would wait in vain if it
    // came before this.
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
    // serverRoom() dereferences the room of the client's player, so the room must exist before the
    // lines below touch it.
    Wait(kRoomScreen);
    // The client learns both with the order to load, so any condition will do, even one that no form offers.
    serverRoom().map = plan.map;
    if (plan.condition != 0)
        serverRoom().condition = plan.condition;
    for (Puppet* other : others)
        EnterRoom(*other, serverRoom().id);
}

void BattleJourney::LoadBattle(Puppets others) {
    // The puppets must be ready before the captain asks for the start.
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
    // The scene has to change first. Ingame::Instance is then tested before battle(), which
    // dereferences it and would crash while the battle scene is still being made.
    HurryUntil([] { return Scenes::current() != "Lobby"; });
    RunUntil([] { return Ingame::Instance && battle().IsConnectedDedicate; });
}

void BattleJourney::ReachLobby() {
    if (Scenes::current() != "Lobby")
        EnterLobby();
}

void BattleJourney::AimAt(Vec3 point) {
    const PlayerCamera& camera = *me()._PlayerCamera;
    // The eyes move as the body turns and bends, so each turn only comes closer.
    for (int turn = 0; turn < 6; ++turn) {
        const Vec3 wanted = ToEuler(LookRotation(point - camera.object().position()));
        const Vec3 present = camera.object().eulerAngles();
        // At a ScreenSpeed of 40 and a field of view of 60 a pixel turns the view by one degree;
        // at a field of view of 30 it turns half as far, so the same angle takes twice the pixels.
        const float degreesPerPixel = camera.ScreenSpeed / 40 * camera.Zoom->fieldOfView() / 60;
        InputFeed::AddMouseMovement(Vec2{DeltaAngle(present.y, wanted.y), -DeltaAngle(present.x, wanted.x)} /
                                    degreesPerPixel);
        // The next turn measures from the camera's new place, so the movement needs a few frames
        // to take effect.
        Step(3);
    }
}

void BattleJourney::StartWithRival(DriveProcess& rival) {
    rival.KeepSaleShut();
    // The second client runs in real time, on a machine that may be busy.
    const auto tapWhenShown = [&rival](const std::string& name) {
        // Up to 100 tries of 0.2 s give the widget 20 s to appear. Ask is used for the tap because
        // Do would fail the test at the first refusal.
        for (int attempt = 0; attempt < 100; ++attempt) {
            rival.Do({"run 0.2"});
            if (rival.Ask("tap " + name)["ok"].AsBool())
                return;
        }
        GiveUp("the second client never shows " + name);
    };
    rival.Do({"wait TeamsOfServiceUI 30", "tap consentButton", "run 2", "tap googleButton"});
    tapWhenShown("startButton");
    rival.Do({"wait Popup_Create_Nickname 30", "type inputfield Rival", "tap checkButton"});
    tapWhenShown("Check_success");
    rival.Do({"tap createButton", "wait Lobby_MainUI 30", "run 1", "tap roomListButton"});
    tapWhenShown("roomScroll/TitleText");
    rival.Do({"tap enterRoomButton", "wait Lobby_EnterRoomUI 30", "run 1.2", "tap readyButton", "run 0.5"});
    // The captain is the client under test, and it taps only after the rival has readied.
    Tap("startButton");
    rival.Do({"wait InGameUI 30"});
    RunUntil([] { return Ingame::Instance && !InputBlock::All; }, 30);
    rival.Do({"run 1.2"});
}

} // namespace corvane
