/*
 * Reads commands from standard input until it ends and answers each with one line. Once the game
 * has started, it goes on running frames between commands until more input arrives.
 */
#include "drive/commands.h"
#include "engine/core/settings.h"

#include <CLI/CLI.hpp>

#include <poll.h>

#include <iostream>

namespace {

bool IsInputWaiting() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    // getline may have drawn several lines into cin's buffer, where poll no longer sees them, so
    // both are asked.
    return std::cin.rdbuf()->in_avail() > 0 || poll(&input, 1, 0) > 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace corvane;

    std::vector<std::string> assignments;
    bool hasWindow = false;
    CLI::App commandLine{"Runs the game and reads one command a line; docs/testing.md lists them."};
    commandLine.add_flag("--window", hasWindow, "Opens a real window, which also draws the 3D view");
    commandLine.add_option("--set", assignments, "Overrides a setting, as in the game")->type_name("KEY=VALUE");
    CLI11_PARSE(commandLine, argc, argv);
    Settings::OverrideOrExit(assignments);
    std::ios::sync_with_stdio(false);

    Game game{hasWindow ? Application::Display::Real : Application::Display::None};
    Driver driver{Window::RunFrame};
    for (std::string line; std::getline(std::cin, line);) {
        // endl flushes, so a caller that waits for this answer before sending the next command
        // gets it.
        std::cout << RunCommand(game, driver, line) << std::endl;
        // The servers expect a live client, however long the next command is in coming.
        if (game.hasStarted())
            Window::Run(IsInputWaiting);
    }
}
