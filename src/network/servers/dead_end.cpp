/*
 * Closes the waiting screen and opens a box for the reason; confirming it disconnects TCP before
 * BackToTitle loads the title.
 */
#include "network/servers/dead_end.h"

#include "foundation/screens/ui_manager.h"
#include "network/game_net.h"
#include "network/network_box.h"

namespace corvane {
namespace {

constexpr TextId kNotPossible{1953};
constexpr TextId kFull{2031};
constexpr TextId kCannotEnter{2319};

void LeaveForTitle(bool isOK) {
    // Any other answer keeps the connection, and BackToTitle ignores it too.
    if (isOK)
        GameNet::Instance()->TCP().Disconnect();
    BackToTitle(isOK);
}

} // namespace

void ReportDeadEnd(DeadEnd reason) {
    UIManager::CloseWaiting();
    UIManager::OpenTextUI(kNotPossible, reason == DeadEnd::Full ? kFull : kCannotEnter, TextUIType::Netwrok,
                          LeaveForTitle);
}

} // namespace corvane
