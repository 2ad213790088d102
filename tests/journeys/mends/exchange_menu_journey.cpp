/*
 * Opens the exchange popup from the lobby's attendance button, lets it run for half a second,
 * checks the local depth of its menu object and takes a shot.
 */
#include "events/exchange/popup_exchange_event.h"
#include "foundation/screens/ui_manager.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

using ExchangeMenu = LobbyJourney;

TEST_F(ExchangeMenu, LiesAtItsDepthOnceTheCalendarIsSetUp) {
    EnterLobby();
    Tap("eventAttendanceButton");
    Wait("Popup_ExchangeEvent");
    Run(0.5f);
    const Object* menu = UIManager::FindUI<Popup_ExchangeEvent>()->object().FindDescendant("menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->localPosition().z, -650.f);
    Shot("exchange-menu");
}

} // namespace
} // namespace corvane
