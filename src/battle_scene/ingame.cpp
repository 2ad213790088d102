// How Ingame brings a battle up. Its players are in ingame_players.cpp, and its course in ingame_course.cpp.

#include "battle_scene/ingame.h"

#include "battle/character/character.h"
#include "battle/character/training.h"
#include "battle/input/input_manager.h"
#include "battle/pools/pooling_manager.h"
#include "battle/protocol/in_game_receive.h"
#include "battle/protocol/in_game_send.h"
#include "battle/protocol/network_ingame.h"
#include "battle_scene/hud/in_game_ui.h"
#include "battle_scene/hud/mini_score_ui.h"
#include "battle_scene/hud/weapon_info_ui.h"
#include "battle_scene/missions/mission_manager.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/bloom.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "foundation/helpers/util.h"
#include "foundation/options/game_optione.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/scenes/loading_ui.h"
#include "foundation/screens/ui_manager.h"
#include "network/game_net.h"

namespace corvane::inline Tavo {
namespace {

constexpr TextId kWaitingTitle{2204};
constexpr TextId kWaitingForPlayers{2205};
constexpr float kEnterRetrySeconds = 0.5f;
/// A battle server that never lets the player in must not hold the start for ever; every sound one answers at once.
constexpr float kEnterLimitSeconds = 20;
constexpr float kLatencyProbeSeconds = 1;
constexpr int kTutorialDummies = 15;

// A scene without the named group gives an empty list, so a map need not hold all three kinds of
// spawn point.
Ingame::SpawnPoints ChildrenOf(std::string_view name) {
    const Object* group = World::Find(name);
    const std::vector<Object*> points = group ? group->children() : std::vector<Object*>{};
    return {points.begin(), points.end()};
}

// A missing loading screen counts as full; otherwise `ICreateCharacter` would wait for ever when
// none is open.
bool IsLoadingBarFull() {
    const auto* screen = UIManager::FindUI<LoadingUI>();
    return !screen || screen->isFull();
}

// `Util` receives functions instead of values, so the mode and the player are looked up at the
// time of asking. Before either exists, the answer is `nullopt`.
void TellOfBattle(Util::BattleSource& source) {
    source.gameMode = [] { return Ingame::Instance ? std::optional(Ingame::Instance->CurrentGameMode) : std::nullopt; };
    source.playerId = [] { return Character::Player ? std::optional(Character::Player->Id) : std::nullopt; };
}

} // namespace

REGISTER_COMPONENT(Ingame);

bool Ingame::IsOffline() {
    // `isTutorial` is itself a callable that may be unset, so it is tested before it is called.
    return Util::IsTraining() || (GameNet::isTutorial && GameNet::isTutorial());
}

void Ingame::Started() {
    if (Object* preview = UIManager::instance().characterCamera)
        preview->SetActive(false);
    Instance = this;
    TellOfBattle(Util::battleSource());
    RedTeamSpawnPosition = ChildrenOf("RedTeamSpawnPosition");
    BlueTeamSpawnPosition = ChildrenOf("BlueTeamSpawnPosition");
    IndividualSpawnPosition = ChildrenOf("IndividualSpawnPosition");
    CurrentGameMode = MyRoom().gameMode();
    isIndividualMode = IsIndividualMode(CurrentGameMode);
    ingameUI = InGameUI::instance();
    GraphicOptionSetting();

    // These flags are static and keep what the last battle left in them, so each start sets them
    // anew. `DedicateServerConnectComplete` raises `ReadyToSend` again.
    InGameSend::ReadyToSend = false;
    InputBlock::All = true;
    InGameObject::DeathBlock = false;
    PoolingManager::Init();
    PoolingManager::PreLoad();
    Util::HideMouse(true);

    // The handlers have to be in place before the routine starts, as offline it raises the connect
    // event itself and counts on `DedicateServerConnectComplete` to hear it.
    Subscribe();
    LoadSceneManager::sceneLeaving().Add(this, &Ingame::Leave);
    StartRoutine(ICreateCharacter());
}

void Ingame::Update() {
    if (Input::WentDown(Key::L) && Network_Ingame::MyCharacter)
        InGameSend::ConnectDedicateServer(Network_Ingame::MyCharacter->Id);

    // Time also adds up while nothing may be sent, so after a longer wait the first probe leaves
    // as soon as `ReadyToSend` is set. After that there is a little over a second between probes.
    LatencyCheckAccumTime += Time::delta();
    if (InGameSend::ReadyToSend && LatencyCheckAccumTime > kLatencyProbeSeconds) {
        GameNet::Instance()->CheckLatency_Begin();
        InGameSend::SendLatencyCheck();
        LatencyCheckAccumTime = 0;
    }
}

void Ingame::Destroyed() {
    // This covers a scene that is destroyed without `sceneLeaving` having been raised. Otherwise
    // `Leave` runs a second time here, so each of its steps has to bear being repeated.
    Leave();
}

// The scene outlives its screens and characters by the length of the next load, and must keep still meanwhile.
void Ingame::Leave() {
    InGameSend::ReadyToSend = false;
    subscription_.reset();
    StopAllRoutines();
    MissionManager::Instance().EndScene();
    Util::HideMouse(false);
}

void Ingame::Subscribe() {
    using Receive = InGameReceive;
    // The handlers are registered under the object in `subscription_` and not under the component,
    // so that `Leave` can drop them all at once by resetting it while the component lives on.
    const auto on = [this, owner = &subscription_.emplace()](auto& event, auto handler) {
        event.Add(owner, [this, handler](auto&&... arguments) { (this->*handler)(arguments...); });
    };
    on(Receive::KillEvent, &Ingame::KillAndDeadUserUpdate);
    on(Receive::GameStopEvent, &Ingame::GameStop);
    on(Receive::RoundEndEvent, &Ingame::RoundEnd);
    on(Receive::ExitPlayerEvent, &Ingame::RemoveExitPlayer);
    on(Receive::IntrusionPlayerEvent, &Ingame::InitializeIntrusionPlayer);
    on(Receive::MissionObjectInstallEvent, &Ingame::MissionObjectInstallComplete);
    on(Receive::MissionObjectDismantlingEvent, &Ingame::MissionObjectDismantlingComplete);
    on(Receive::MissionObjectExplosionEvent, &Ingame::MissionObjectExplosion);
    on(Receive::MissionObjectEscapeEvent, &Ingame::EscapeMissionResult);
    on(Receive::MissionObjectPlunderResultEvent, &Ingame::PlunderMissionResult);
    on(Receive::MissionObjectPlunderRunEvent, &Ingame::PluderMissionRun);
    on(Receive::DediServerConnectSuccessEvent, &Ingame::DedicateServerConnectComplete);
    on(Receive::CaptainChangeEvent, &Ingame::CaptainChange);
    on(Receive::RefreshTeamWinInfoEvent, &Ingame::RefreshWinTeamInfo);
    on(Receive::RefreshKillInfoEvent, &Ingame::RefreshKillInfo);
    on(Receive::GameStartEvent, &Ingame::GameStart);
    on(Receive::IntrusionWaitEvent, &Ingame::IntrusionWait);
    on(Receive::TimerStartEvent, &Ingame::StartTimer);
    on(Receive::GameRoundStartEvent, &Ingame::RoundStart);
}

void Ingame::GraphicOptionSetting() {
    const Game_Optione& options = Game_Optione::instance();
    // Bloom is only ever switched off here. With the option on, the scene's own setting stands.
    if (Camera* camera = Camera::main(); camera && !options.BloomEffectValue.isOn()) {
        for (Bloom* bloom : camera->object().GetComponentsInChildren<Bloom>())
            bloom->SetEnabled(false);
    }
    const Object* sun = World::Find("Sun");
    if (Light* light = sun ? sun->GetComponent<Light>() : nullptr)
        light->shadows.kind = options.ShdowEffectValue.isOn() ? Shadows::Hard : Shadows::None;
}

Routine Ingame::ICreateCharacter() {
    while (!IsLoadingBarFull())
        co_await NextFrame();
    InitializePlayersCharacter();
    // Without a character of one's own there is no battle to show: the loading screen closes, the
    // player is told, and neither the HUD nor the request to the battle server follows.
    if (!Network_Ingame::MyCharacter) {
        UIManager::CloseUI<LoadingUI>();
        InGameReceive::ShowConnectionLost();
        co_return;
    }

    InitializeUI();
    if (!IsOffline())
        StartRoutine(ConnectDedicateServerWithTimer());
    if (IsOfflineMode(CurrentGameMode)) {
        const bool isTutorial = CurrentGameMode == EGameModeType::MODETYPE_TUTORIAL;
        // The tutorial has a fixed number of dummies, while the other offline mode takes the
        // number from the room's `condition`.
        Training::Create(isTutorial ? kTutorialDummies : MyRoom().condition, IndividualSpawnPosition);
    }
    InitializeMissions();

    co_await NextFrame();
    // The character is checked again because it may have gone during the frame that was waited.
    if (IsOffline() && Network_Ingame::MyCharacter) {
        GameStart();
        // No battle server will answer offline, so the routine reports success under the player's
        // own id. `DedicateServerConnectComplete` then runs as it does online.
        InGameReceive::DediServerConnectSuccessEvent.Raise(Network_Ingame::MyCharacter->Id);
    }
}

void Ingame::InitializeUI() {
    UIManager::OpenUI<InGameUI>();
    UIManager::OpenNoticeUI(kWaitingTitle, kWaitingForPlayers);
    UIManager::CloseUI<LoadingUI>();
    ingameUI->weaponInfoUI->SetModeInit(CurrentGameMode);
    ingameUI->miniScoreUI->InitMiniScore(CurrentGameMode, CountForVictory, GameSeconds(CurrentGameMode));
    RebuildScoreBoard();
}

Routine Ingame::ConnectDedicateServerWithTimer() {
    // Requests leave at 0, 0.5 and so on up to 19.5 seconds, forty in all, and at 20 the routine
    // gives up. It ends sooner once the server has answered or the player's character is gone.
    // `waited` adds up the pauses asked for, not the time measured.
    for (float waited = 0; !IsConnectedDedicate && Network_Ingame::MyCharacter; waited += kEnterRetrySeconds) {
        if (waited >= kEnterLimitSeconds) {
            // An answer that comes after this must not start the battle behind the box.
            hasGivenUpEntering_ = true;
            InGameReceive::ShowConnectionLost();
            co_return;
        }
        InGameSend::ConnectDedicateServer(Network_Ingame::MyCharacter->Id);
        co_await Seconds(kEnterRetrySeconds);
    }
}

void Ingame::DedicateServerConnectComplete(std::uint16_t id) {
    // Since the request is repeated, several answers may come, and only the first may count. An
    // answer that names another player's id is ignored as well.
    if (IsConnectedDedicate || hasGivenUpEntering_ || !Network_Ingame::MyCharacter ||
        Network_Ingame::MyCharacter->Id != id)
        return;
    IsConnectedDedicate = true;
    // From here on `Update` also sends its latency probes.
    InGameSend::ReadyToSend = true;
    InGameSend::EndLoadingDataReqToGameServer();
}

} // namespace corvane::inline Tavo
