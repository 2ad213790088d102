/*
 * Applies the command line's overrides before the game is built, because the window takes its size
 * from the settings.
 */
#include "app/game.h"
#include "engine/core/settings.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    using namespace corvane;

    std::vector<std::string> assignments;
    CLI::App commandLine{"Corvane, an online first-person shooter."};
    commandLine.add_option("--set", assignments, "Overrides a setting of assets/settings.json")->type_name("KEY=VALUE");
    // The macro returns from main on a parse error or --help.
    CLI11_PARSE(commandLine, argc, argv);
    Settings::OverrideOrExit(assignments);

    Game game{Application::Display::Real};
    game.Start();
    Window::Run();
}
