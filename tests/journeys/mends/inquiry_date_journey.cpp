#include "support/lobby_journey.h"

namespace corvane {
namespace {

class InquiryDate : public LobbyJourney {
protected:
    void SetUp() override {
        EnterLobby();
        Tap("topSettingButton");
        Wait("Lobby_OptionUI");
        Run(0.3f);
        Tap("inquireButton");
        Wait("Popup_Inquire");
        Tap("Bt_Refund");
    }
    void ExpectSendingShows(int textId) {
        Tap("sendButton");
        Wait("TextUI");
        EXPECT_TRUE(ShowsMessage(2701, textId));
        TapText("OK");
        WaitUntilClosed("TextUI");
    }
};

// Wide spaces pass the date's filter, and each counts as one character however many bytes it takes.
TEST_F(InquiryDate, CountsADatesCharactersNotItsBytes) {
    Type("date", "2026\u3000\u3000\u3000");
    ExpectSendingShows(2710);
    Type("date", "2026\u3000\u3000\u30001");
    ExpectSendingShows(2711);
}

} // namespace
} // namespace corvane
