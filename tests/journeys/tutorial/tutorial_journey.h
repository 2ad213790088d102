#pragma once

#include "battle_scene/tutorial/tutorial.h"
#include "foundation/helpers/util.h"
#include "support/battle_journey.h"

namespace corvane {

/// A journey of a player who has just made an account, and so begins with the tutorial.
class TutorialJourney : public BattleJourney {
protected:
    TutorialJourney();

    static bool isPhone() { return Util::IsMobile(); }

    static Tutorial_Type stage() { return Tutorial::tutorial_Type; }
    /// Whether the instructor says the text of that id.
    static testing::AssertionResult Says(int textId);
    void TapInstructor();
    /// Waits for the server's emblem or title and closes the popup that shows it.
    void AcknowledgeAward();
    /// From the first tap on the instructor until the shop is open on the character tab.
    void OpenShopWithTheGuide();
    /// Presses an offer's price, and then the popup's buy button.
    void Buy(const std::string& code);
    /// From the lobby at stage 5 until the battle has begun.
    void EnterTheBattle();
    /// Stands before the dummy and fires until it is down.
    void TakeDown(std::uint16_t dummyId);
    /// Loses the connection, as when the game is closed, and signs in again.
    void SignInAgain();
    /// Presses the fire button, or the mouse, for as long as the condition is false.
    void FireUntil(const std::function<bool()>& isDone);
    /// Every stage that the client has reported, oldest first.
    std::vector<std::int32_t> ReportedStages();
};

} // namespace corvane
