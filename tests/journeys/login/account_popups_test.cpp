#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "network/login/popup_account_withdrawal.h"
#include "network/login/popup_create_nickname.h"
#include "support/bytes.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

class AccountPopups : public LobbyJourney {
protected:
    void ReachNicknamePopup() {
        // An account without a nickname makes the login stop at this popup.
        robin().nickname.clear();
        PressStart();
        Wait("Popup_Create_Nickname");
    }

    void Check(std::string_view nickname) {
        Type("inputfield", nickname);
        Tap("checkButton");
        // The loading popup stays up until the reply is handled, so the result can be read once it
        // has closed.
        WaitUntilClosed("Popup_LoadingUI");
    }
};

TEST_F(AccountPopups, OnlyANameThatPassedItsCheckIsRegistered) {
    standIn.AccountOf("Tiger");
    ReachNicknamePopup();
    Tap("createButton");
    EXPECT_TRUE(IsShown("Check_not"));

    Check("Tiger");
    EXPECT_EQ(TextOf("failed_text"), "This nickname is taken. Try another.");
    Tap("createButton");
    Check("Kingdom");
    EXPECT_EQ(TextOf("failed_text"), "This nickname cannot be used because of: \n[KING]");
    Shot("nickname-refused");
    Tap("createButton");
    Check("Robin");
    // Robin passed its check but the field now says Robin2, so the earlier result no longer
    // counts.
    Type("inputfield", "Robin2");
    Tap("createButton");
    EXPECT_TRUE(IsShown("Check_not"));

    // Holds the reply back so that the field can change while the check is under way. SetText()
    // writes the field directly while the loading popup is up. The late reply must not let the
    // retyped name through.
    standIn.tcp.Withhold(117);
    Type("inputfield", "Admin");
    Tap("checkButton");
    Shown<InputField>("inputfield").SetText("Robin");
    standIn.tcp.Release(117);
    WaitUntilClosed("Popup_LoadingUI");
    Type("inputfield", "Admin");
    Tap("createButton");
    EXPECT_EQ(standIn.tcp.Count(118), 0U);
}

TEST_F(AccountPopups, ANameTakenSinceItsCheckCanBeReplaced) {
    ReachNicknamePopup();
    Check("Tiger");
    // The name was free when checked and is taken only now, so the refusal has to come from the
    // registration itself.
    standIn.AccountOf("Tiger");
    Tap("createButton");
    Wait("TextUI");
    EXPECT_TRUE(ShowsMessage(2006, 2018));
    Tap("okButton");
    Check("Robin");
    Tap("createButton");
    WaitForLobby();
}

TEST_F(AccountPopups, AnItemChangesTheName) {
    EnterLobby();
    standIn.tcp.Ignore(116);
    standIn.tcp.Ignore(1222);
    auto& popup = *UIManager::OpenUI<Popup_Create_Nickname>({.isItem = true, .caller = {}});
    Type("inputfield", "Jay");
    Tap("checkButton");
    UIManager::CloseWaiting();
    // Passing false accepts the name, so the next tap sends 1222.
    popup.NicknameCheckAck(false);
    Shot("nickname-item");
    Tap("createButton");
    // 4A 61 79 00 is "Jay" with its closing zero, four bytes as the 04 before it says.
    EXPECT_EQ(standIn.tcp.Last(1222).body(), Hex("0504 4A617900"));
}

TEST_F(AccountPopups, TheCountryIsChosenFromTheFlags) {
    robin().country = 2;
    EnterLobby();
    UIManager::OpenUI(eUItype::Popup_Country_Change);
    Step();
    EXPECT_TRUE(Shown<Button>("country2").selected());
    Tap("country6");
    Shot("country");
    Tap("changeButton");
    // Choosing country6 sends the number 6 as four bytes, lowest first.
    EXPECT_EQ(standIn.tcp.Last(30092).body(), Hex("06000000"));
    EXPECT_FALSE(IsOpen("Popup_Country_Change"));
}

TEST_F(AccountPopups, ADeletedAccountIsLoggedOut) {
    EnterLobby();
    UIManager::OpenUI(eUItype::Popup_Withdrawal);
    Step();
    Shot("withdrawal-notice");
    Tap("Popup_Withdrawal/okButton");

    // Withholds the server's reply so that only the two results passed by hand act on the popup. A
    // result of 0 leaves it open, and -1 leads back to the login buttons.
    standIn.tcp.Withhold(30009);
    auto& popup = *UIManager::OpenUI<Popup_Account_withdrawal>();
    Step();
    Shot("delete-account");
    Tap("withdrawButton");
    EXPECT_EQ(standIn.tcp.Count(30008), 1U);
    popup.Platform_WithDraw_Ack(0);
    EXPECT_TRUE(IsOpen("Popup_Account_withdrawal"));
    popup.Platform_WithDraw_Ack(-1);
    HurryUntil([] { return IsShown("googleButton"); });
    EXPECT_EQ(Preferences::GetInt("AutoLogin"), 0);
    EXPECT_EQ(MyAccount().platform_id, "");
}

} // namespace
} // namespace corvane
