/*
 * Plays the popups as a user would: each test opens one through UIManager, taps a button by name
 * or lets time pass, then checks the texts shown, the answers given and what is still open. The
 * message box tests share a callback that logs its answers, so a call too many shows up as well as
 * a missing one. The waiting tests measure a time-out by the message box that appears when it
 * ends.
 */
#include "foundation/foundation_test.h"
#include "foundation/popups/popup_notice_text.h"
#include "foundation/popups/popup_ready_text_ui.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class MessageBox : public FoundationTest {
protected:
    // Holds one entry per call of record, in order, so an empty list at the end means that no
    // callback ran.
    std::vector<bool> answers;
    const ButtonCallback record = [this](bool isOK) { answers.push_back(isOK); };
};

TEST_F(MessageBox, KeepsTheCallbackOfOneButtonOnlyForTheNetworkKind) {
    // Both rounds pass the same callback and tap the same button, yet one answer is expected: the
    // None box closes without reporting.
    for (const TextUIType kind : {TextUIType::None, TextUIType::Netwrok}) {
        UIManager::OpenTextUI("Oops", "<b>Lost</b>", kind, record);
        EXPECT_EQ(TextOf("title"), "OOPS");
        EXPECT_EQ(TextOf("text"), "<b>Lost</b>");
        Tap("okButton");
        EXPECT_FALSE(UIManager::IsOpen(eUItype::TextUI));
    }
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(MessageBox, TellsWhichOfTwoButtonsWasPressed) {
    // Cancel comes first, so the answers read false, then true. The box has to be usable again at
    // once for the second round.
    for (const char* button : {"cancelButton", "okButton"}) {
        UIManager::OpenTextUI("Leave", "Sure?", "Yes", "No", record);
        EXPECT_EQ(TextOf("okLabel") + TextOf("cancelLabel"), "YESNO");
        Tap(button);
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(MessageBox, ANewMessageDropsTheOldCallback) {
    UIManager::OpenTextUI("Leave", "Sure?", "Yes", "No", record);
    // Opened over the first message and without a callback of its own. If the old callback were
    // kept, this tap would add an answer to the list.
    UIManager::OpenTextUI(texts::kNotice, TextId{2047});
    Tap("okButton");
    EXPECT_THAT(answers, ElementsAre());
}

TEST_F(MessageBox, StaysOpenForAMessageThatItsCallbackOpens) {
    // The callback opens the next message while the tap on the first is still being handled. A box
    // that closed itself after running its callback would take "Saved" away with it. The single
    // answer comes from the second box, since this callback records nothing.
    UIManager::OpenTextUI("Layout", "Save?", "Yes", "No",
                          [this](bool) { UIManager::OpenTextUI("Layout", "Saved", TextUIType::Netwrok, record); });
    Tap("okButton");
    ASSERT_TRUE(UIManager::IsOpen(eUItype::TextUI));
    EXPECT_EQ(TextOf("text"), "Saved");
    Tap("okButton");
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(UIManager::IsOpen(eUItype::TextUI));
}

class Waiting : public FoundationTest {
protected:
    /// Opens the popup, and gives the whole seconds until it reports; 0 if it never does.
    static int SecondsToTimeOut() {
        UIManager::OpenWaiting();
        // The half second keeps each check clear of whole seconds: round 10 looks at 10.5 seconds,
        // so a time-out at 10 is counted as 10 and not as 9 or 11.
        Wait(0.5f);
        for (int seconds = 1; seconds <= 40; ++seconds) {
            Wait(1);
            if (UIManager::IsOpen(eUItype::TextUI)) {
                // Dismisses the message, or the next measurement would find it open in its first
                // round.
                Tap("okButton");
                return seconds;
            }
        }
        return 0;
    }
};

TEST_F(Waiting, AnAnswerCallsOffTheTimeOut) {
    UIManager::OpenWaiting();
    // Six seconds are used up before the answer. Were that timer still running, the second wait
    // would end in round 4 instead of round 10.
    Wait(6);
    UIManager::CloseWaiting();
    EXPECT_EQ(SecondsToTimeOut(), 10);
}

TEST_F(Waiting, KeepsTheLongTimeOutOfAServerChange) {
    UIManager::OpenUI(eUItype::ServerSelectUI);
    EXPECT_EQ(SecondsToTimeOut(), 30);
    // The second measurement still expects 30, so closing the server screen does not bring the 10
    // seconds back.
    UIManager::CloseUI(eUItype::ServerSelectUI);
    EXPECT_EQ(SecondsToTimeOut(), 30);
}

TEST_F(Waiting, KeepsAKindThatNeverTimesOut) {
    UIManager::OpenWaiting();
    // Changes the kind of a wait that is already running. The 0 stands for 40 rounds without a
    // message, and the second 0 shows that the kind outlasts CloseWaiting.
    UIManager::OpenLoadingUI(LoadingType::Login);
    EXPECT_EQ(SecondsToTimeOut(), 0);
    UIManager::CloseWaiting();
    EXPECT_EQ(SecondsToTimeOut(), 0);
    EXPECT_EQ(Shown<Rect>("LoadingImage").position(), Vec2(0, -300));
}

TEST_F(Waiting, BlocksTheScreenBelowButNeverCoversAMessage) {
    UIManager::OpenUI(eUItype::RankingUI);
    Shown<Button>("button").clicked.Add([] { ADD_FAILURE() << "the press went through"; });
    UIManager::OpenWaiting();
    Tap("button");
    UIManager::CloseWaiting();

    // Here the message comes first, and the waiting popup is expected not to open at all.
    UIManager::OpenTextUI("a", "b");
    UIManager::OpenWaiting();
    EXPECT_FALSE(UIManager::IsOpen(eUItype::Popup_LoadingUI));
}

using Notices = FoundationTest;

TEST_F(Notices, TheWindowShowsItsTitleInCapitalsUntilItIsClosed) {
    UIManager::OpenNoticeUI(texts::kNotice, TextId{1500});
    // The joined string shows that the capitals apply to the title alone.
    EXPECT_EQ(TextOf("title") + TextOf("text"), "NOTICEClan");
    Tap("closeButton");
    EXPECT_FALSE(UIManager::IsOpen(eUItype::NoticeUI));
}

TEST_F(Notices, ALineOfNewsClosesAfterTenSeconds) {
    UIManager::OpenUI<Popup_NoticeText>()->Init("Double SP tonight");
    // The two waits end at 9.9 and 10.1 seconds, one on each side of the limit.
    Wait(9.9f);
    EXPECT_EQ(TextOf("noticeText"), "Double SP tonight");
    Wait(0.2f);
    EXPECT_EQ(UIManager::IfOpen<Popup_NoticeText>(), nullptr);
}

TEST_F(Notices, APatchIsDownloadedOrTheGameQuits) {
    int downloads = 0;
    Popup_ReadyTextUI::downloadAccepted().Add([&downloads] { ++downloads; });
    // The accepting button goes first: it raises downloads to 1 without quitting, so the check at
    // the top of the second round still holds. The cancel button then leaves the count at 1 and
    // quits.
    for (const char* button : {"okButton", "cancelButton"}) {
        EXPECT_FALSE(Application::isQuitting());
        UIManager::OpenUI<Popup_ReadyTextUI>({"Update", "12 MB"});
        Tap(button);
        EXPECT_EQ(downloads, 1);
    }
    EXPECT_TRUE(Application::isQuitting());
}

} // namespace
} // namespace corvane
