/*
 * Builds the application and a window sized from the settings, then loads the first scene on
 * request.
 */
#include "app/game.h"

#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"

namespace corvane {
namespace {

Window MakeWindow() {
    // A setting of "1280x720" splits at the x into 1280 by 720.
    const std::vector<std::string> size = Split(Settings::String("window_size"), 'x');
    return Window{ParseInt(size.front()).value(), ParseInt(size.back()).value()};
}

} // namespace

Game::Game(Application::Display display) : application_(display), window_(MakeWindow()) {}

void Game::Start() {
    if (!std::exchange(hasStarted_, true)) {
        Scenes::Load("Title");
    }
}

} // namespace corvane
