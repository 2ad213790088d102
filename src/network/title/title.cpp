/*
 * Prepares tables, permission, language, sound and network on creation, then starts the download
 * of the manager file and opens the title screen without waiting for it. The parsed file goes to
 * Core together with a flag, and TitleUI polls that flag before it goes on. If the download keeps
 * failing, a box with an OK button that quits takes the place of the login.
 */
#include "network/title/title.h"

#include "battle/input/input_manager.h"
#include "battle/pools/pooling_manager.h"
#include "battle_scene/voice/tts_manager.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/platform/http.h"
#include "foundation/options/game_optione.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "network/bridges/java_plugin.h"
#include "network/game_net.h"
#include "network/title/core.h"

namespace corvane {
namespace {

constexpr TextId kCannotStart{1610};
constexpr TextId kServiceUnreachable{2043};
constexpr int kMostRetries = 4;
/// A server that accepts and never answers would otherwise hold the title for ever.
constexpr float kDownloadTimeOut = 15;

} // namespace

REGISTER_COMPONENT(Title);

void Title::Created() {
    CSVManager::ReadAllCsv();
    JavaPlugin::CheckPermission();
    TLanguageManager::Init();
    Game_Optione::DoGameSound(Game_Optione::instance().gameSoundValue());
    UIManager::instance();
    GameNet::Load("Core");
    TTSManager::Load("TextToSpeech");
}

void Title::Started() {
    StartRoutine(ClientManagerFileLoad());
    PoolingManager::Init();
    InputManager::Load("InputManager");
    UIManager::OpenUI(eUItype::TitleUI);
}

Routine Title::ClientManagerFileLoad() {
    for (;;) {
        const HttpRequest request{Settings::String("manager_url"), kDownloadTimeOut};
        // The lambda refers to the local request, which stays alive in the suspended routine until
        // the wait is over.
        co_await Until([&] { return request.isDone(); });
        if (request.succeeded()) {
            ClientManagerSetting(request.body());
            co_return;
        }
        Log::Info("the client manager file did not load: {}", request.error());
        // Counts failures, not retries: the first four lead to another attempt, and the fifth
        // makes 5 > 4 and ends the start, so there are at most five downloads.
        if (++ClientDataTryCount > kMostRetries) {
            ReportFailedStart();
            co_return;
        }
    }
}

void Title::ClientManagerSetting(std::string_view text) {
    Core::instance->clientData = ParseClientManagerFile(text);
    // Set after the data, because whoever sees the flag reads clientData next.
    Core::instance->ClientDataSetting = true;
}

void Title::ReportFailedStart() {
    UIManager::OpenTextUI(kCannotStart, kServiceUnreachable, TextUIType::Netwrok, Core::QuitIfOk);
}

} // namespace corvane
